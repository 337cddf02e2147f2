// Periods of days.
#include "common/TrainingPeriod.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace host {

// An open end passes every start on its side. With 10 March as the last day, 23:59 on the 10th is
// in and 00:00 on the 11th is out.
bool TrainingPeriod::Contains(platform::TDateTime start) const
{
    // A whole day is in: the last day reaches up to the next midnight.
    return (!from || start >= *from) && (!to || start < *to + 1.0);
}

std::optional<platform::TDateTime> ParseDay(const std::string& text)
{
    // The length is tested first, so the fixed positions read below all exist.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // With digits only, std::stoi can neither throw nor let through a sign or a blank, as in
    // "+024".
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    const int y = std::stoi(text.substr(0, 4));
    const int m = std::stoi(text.substr(5, 2));
    const int d = std::stoi(text.substr(8, 2));
    if (!platform::IsValidDate(y, m, d)) {
        return std::nullopt;
    }
    return platform::EncodeDate(y, m, d);
}

std::string FormatDay(platform::TDateTime day)
{
    const platform::DateParts d = platform::DecodeDate(day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day, d.month, d.year);
    return buf;
}

std::string IsoDay(platform::TDateTime day)
{
    const platform::DateParts d = platform::DecodeDate(day);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::string IsoDateTime(platform::TDateTime value)
{
    // Rounded before date and time are taken apart, so that a carry reaches the day: 23:59:59.6
    // becomes 00:00:00 of the next day, not a second of 60.
    const double rounded = std::floor(value * platform::SecondsPerDay + 0.5) / platform::SecondsPerDay;
    const platform::DateParts d = platform::DecodeDate(rounded);
    const platform::TimeParts t = platform::DecodeTime(rounded);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", d.year, d.month, d.day, t.hour, t.minute, t.second);
    return buf;
}

}  // namespace host
