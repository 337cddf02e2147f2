// A report's trainings gathered as they are read, in one pass and in memory
// that does not grow with the history: up to kListLimit trainings the report
// lists each; beyond, it lists one row per week, or per month when there
// would be more weeks than the limit, with the summary figures made on the
// way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "report/ReportPdf.h"
#include "report/ReportSummary.h"

namespace host {

class ReportCollector {
public:
    // A hundred rows fill about four pages; the sixty the team first thought of
    // would have summed up histories that print well as they are.
    static constexpr size_t kListLimit = 100;

    /// The next training, oldest first.
    void Add(HistoryRow row);
    size_t Count() const { return count_; }
    /// Puts what was gathered into the report's input.
    void Into(ReportInput& input);

private:
    void AddTo(std::map<int64_t, ReportPeriodRow>& periods, int64_t key, const TrainingRecord& r);

    size_t count_ = 0;
    SummaryBuilder summary_;
    std::vector<HistoryRow> listed_;  // while there are few
    std::vector<HistoryRow> edges_;   // the first and the last
    std::map<int64_t, ReportPeriodRow> weeks_, months_;
};

}  // namespace host
