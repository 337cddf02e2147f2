// Summing up a patient's trainings.
#include "report/ReportSummary.h"

#include <algorithm>

namespace host {

ReportSummary Summarise(const std::vector<TrainingRecord>& trainings)
{
    ReportSummary s;
    std::vector<const TrainingRecord*> answered;
    for (const TrainingRecord& r : trainings) {
        ++s.trainings;
        s.workDays += r.CzasPracy;
        if (r.Total == 0) {
            ++s.withoutTasks;
            continue;
        }
        answered.push_back(&r);
        s.correct += r.Correct;
        s.answered += r.Total;
    }
    if (answered.empty()) {
        return s;
    }
    s.first = *answered.front();
    s.last = *answered.back();
    s.edgeCount = std::min(ReportSummary::kEdge, answered.size());
    auto over = [&](size_t from, double& meanScore, double& share) {
        double score = 0;
        int correct = 0, total = 0;
        for (size_t i = from; i < from + s.edgeCount; ++i) {
            score += answered[i]->Score;
            correct += answered[i]->Correct;
            total += answered[i]->Total;
        }
        meanScore = score / static_cast<double>(s.edgeCount);
        share = total > 0 ? static_cast<double>(correct) / total : 0.0;
    };
    over(0, s.firstMeanScore, s.firstCorrectShare);
    over(answered.size() - s.edgeCount, s.lastMeanScore, s.lastCorrectShare);
    return s;
}

}  // namespace host
