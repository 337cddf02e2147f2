// The figures at the head of a progress report: how much the patient
// trained, where they started and where they are, and how the score and
// the share of correct answers moved from the first trainings to the last.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/TrainingRecord.h"

namespace host {

struct ReportSummary {
    /// How many trainings make the "first" and the "last" trainings.
    static constexpr size_t kEdge = 3;

    size_t trainings = 0;
    size_t withoutTasks = 0;  // trainings in which no task was answered
    double workDays = 0;      // the working time of all, in days
    // The first and the last training in which a task was answered.
    std::optional<TrainingRecord> first, last;
    // Over the first and the last (up to kEdge) trainings with tasks; the
    // two overlap when there are fewer than twice kEdge of them.
    size_t edgeCount = 0;
    double firstMeanScore = 0, lastMeanScore = 0;
    double firstCorrectShare = 0, lastCorrectShare = 0;  // 0..1
    int correct = 0, answered = 0;                       // over all trainings
};

/// The figures made one training at a time (oldest first), holding only
/// the edges: a history of any length in a pass.
class SummaryBuilder {
public:
    void Add(const TrainingRecord& r);
    ReportSummary Result() const;

private:
    ReportSummary s_;
    std::vector<TrainingRecord> firstEdge_;  // the first kEdge with tasks
    std::vector<TrainingRecord> lastEdge_;   // the last kEdge with tasks, oldest first
};

/// The figures of the trainings, oldest first. Trainings without a task
/// count in the number and the working time only: their score and levels
/// are placeholders.
ReportSummary Summarise(const std::vector<TrainingRecord>& trainings);

}  // namespace host
