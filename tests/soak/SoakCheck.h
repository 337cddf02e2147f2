// What a soak run must show: every training delivered exactly one results
// record, with its own host values, and each record is consistent in
// itself; no error event; and the host's memory stays level from the early
// trainings to the last.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "common/Json.h"

namespace soak {

/// The problems of one "results" event (empty when it is consistent).
std::vector<std::string> CheckRecord(const host::JsonValue& results);

class SoakCheck {
public:
    explicit SoakCheck(std::vector<std::pair<int, int>> hostValues);

    /// One output line of the host.
    void Event(const std::string& line);
    /// The host's resident memory in kB, taken when the training with this
    /// number (from 0) had ended.
    void MemorySample(size_t training, long residentKb);
    /// Call when the host has exited; adds what is still missing.
    void Finish(int exitStatus, bool checkMemory);

    /// Trainings whose `show` completed.
    size_t Trainings() const { return shows_; }
    const std::vector<std::string>& Problems() const { return problems_; }
    /// A line about the memory samples (first, after warm-up, last).
    std::string MemorySummary() const;

private:
    void Problem(const std::string& text);

    std::vector<std::pair<int, int>> hostValues_;
    size_t shows_ = 0;
    size_t resultsInTraining_ = 0;
    double lastStart_ = 0;
    std::vector<std::pair<size_t, long>> memory_;
    std::vector<std::string> problems_;
};

}  // namespace soak
