// A chart of the last trainings: the score (-100 to 100) as a line with
// points on the left scale, and the level reached on the right scale.
#pragma once

#include <vector>

#include "common/HistoryRow.h"
#include "toolkit/Control.h"

namespace host {

class HistoryChart : public tk::Control {
public:
    /// How many trainings the chart shows at most.
    static constexpr size_t kMaxTrainings = 20;

    explicit HistoryChart(tk::Component& owner);
    /// The trainings, oldest first; the chart takes the last ones.
    /// `earlier`: how many trainings of the history come before `rows`, so
    /// that the numbers count over the whole history.
    void SetRows(const std::vector<HistoryRow>& rows, size_t earlier = 0);
    size_t Shown() const { return rows_.size(); }
    /// The number of the first training shown, counted from 1 over all rows
    /// given, as the report's table numbers them.
    size_t FirstNumber() const { return firstNumber_; }

    void Paint(tk::Canvas& canvas) override;

private:
    std::vector<TrainingRecord> rows_;
    size_t firstNumber_ = 1;
};

}  // namespace host
