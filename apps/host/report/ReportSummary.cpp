// Summing up a patient's trainings.
#include "report/ReportSummary.h"

#include <algorithm>

namespace host {

// Sums up trainings one at a time and works out the report's figures from running totals and two
// short lists of records. Add updates the totals and, for a training with tasks, the lists of the
// first and the last few. Result works on a copy of the totals, so it leaves the builder unchanged
// and more trainings may follow. What counts as first and last is the order of the Add calls.
void SummaryBuilder::Add(const TrainingRecord& r)
{
    ++s_.trainings;
    s_.workDays += r.CzasPracy;
    if (r.Total == 0) {
        ++s_.withoutTasks;
        return;
    }
    s_.correct += r.Correct;
    s_.answered += r.Total;
    if (firstEdge_.size() < ReportSummary::kEdge) firstEdge_.push_back(r);
    if (lastEdge_.size() == ReportSummary::kEdge) lastEdge_.erase(lastEdge_.begin());
    lastEdge_.push_back(r);
}

ReportSummary SummaryBuilder::Result() const
{
    ReportSummary s = s_;
    // Both lists get the same trainings, so an empty first list means an empty last one; returning
    // here keeps front, back and the division by the edge's size valid.
    if (firstEdge_.empty()) {
        return s;
    }
    s.first = firstEdge_.front();
    s.last = lastEdge_.back();
    // One count serves both lists, which are equally long. With four trainings with tasks they
    // hold 1 to 3 and 2 to 4.
    s.edgeCount = firstEdge_.size();
    auto over = [&](const std::vector<TrainingRecord>& edge, double& meanScore, double& share) {
        double score = 0;
        int correct = 0, total = 0;
        for (const TrainingRecord& r : edge) {
            score += r.Score;
            correct += r.Correct;
            total += r.Total;
        }
        meanScore = score / static_cast<double>(edge.size());
        share = total > 0 ? static_cast<double>(correct) / total : 0.0;
    };
    over(firstEdge_, s.firstMeanScore, s.firstCorrectShare);
    over(lastEdge_, s.lastMeanScore, s.lastCorrectShare);
    return s;
}

ReportSummary Summarise(const std::vector<TrainingRecord>& trainings)
{
    SummaryBuilder builder;
    for (const TrainingRecord& r : trainings) builder.Add(r);
    return builder.Result();
}

}  // namespace host
