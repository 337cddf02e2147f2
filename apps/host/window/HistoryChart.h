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
    void SetRows(const std::vector<HistoryRow>& rows);
    size_t Shown() const { return rows_.size(); }

    void Paint(tk::Canvas& canvas) override;

private:
    std::vector<TrainingRecord> rows_;
};

}  // namespace host
