// The days a report or an export covers: from one calendar day to another,
// both included, either end open; and the texts of days and times in them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace host {

struct TrainingPeriod {
    std::optional<platform::TDateTime> from;  // midnight of the first day
    std::optional<platform::TDateTime> to;    // midnight of the last day

    bool IsAll() const { return !from && !to; }
    /// True when a training that began at `start` lies in the period.
    bool Contains(platform::TDateTime start) const;
};

/// "YYYY-MM-DD" as the midnight of that day, or nothing.
std::optional<platform::TDateTime> ParseDay(const std::string& text);
/// "dd.mm.yyyy".
std::string FormatDay(platform::TDateTime day);
/// "YYYY-MM-DD".
std::string IsoDay(platform::TDateTime day);
/// "YYYY-MM-DDTHH:MM:SS", rounded to the second.
std::string IsoDateTime(platform::TDateTime value);

}  // namespace host
