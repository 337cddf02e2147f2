// The scales of the chart of score and level that the window and the report
// both draw, so that the two show a history the same way: the score on the
// left from the lowest to the highest score, the level on the right from 1
// to a little above the highest level reached.
#pragma once

#include <vector>

#include "common/TrainingRecord.h"

namespace host {

class ChartScale {
public:
    /// The scale for these trainings. A training with no answered task has
    /// no level to show, so it does not raise the level scale either.
    static ChartScale For(const std::vector<TrainingRecord>& trainings);

    /// Whether the chart shows the training's score and level at all.
    static bool Shows(const TrainingRecord& training) { return training.Total > 0; }

    /// Where a score lies, from 0 at the bottom to 1 at the top (clamped).
    static double ScoreHeight(double score);
    /// The scores the left scale is labelled with (and its grid lines).
    static std::vector<int> ScoreMarks();

    /// The top of the level scale.
    int TopLevel() const { return topLevel_; }
    /// The share of the height kept free below level 1 and above the top.
    static constexpr double kLevelInset = 0.04;
    /// Where a level lies, from kLevelInset at level 1 to 1 - kLevelInset at
    /// the top (clamped).
    double LevelHeight(double level) const;
    /// The levels the right scale is labelled with.
    std::vector<int> LevelMarks() const;

private:
    explicit ChartScale(int topLevel) : topLevel_(topLevel) {}
    int topLevel_;
};

}  // namespace host
