// The chart's scales.
#include "common/ChartScale.h"

#include <algorithm>

namespace host {

ChartScale ChartScale::For(const std::vector<TrainingRecord>& trainings)
{
    // The level scale reaches a little above the highest level shown, so
    // that a move of one level can be seen: the next multiple of five.
    int top = 5;
    for (const TrainingRecord& r : trainings) {
        if (Shows(r)) top = std::max(top, r.LevelStop + 1);
    }
    return ChartScale(std::min(tarnilo::kHighestLevel, (top + 4) / 5 * 5));
}

double ChartScale::ScoreHeight(double score)
{
    const double s = std::clamp(score, double{tarnilo::kLowestScore}, double{tarnilo::kHighestScore});
    return (s - tarnilo::kLowestScore) / (tarnilo::kHighestScore - tarnilo::kLowestScore);
}

std::vector<int> ChartScale::ScoreMarks()
{
    std::vector<int> marks;
    const int step = (tarnilo::kHighestScore - tarnilo::kLowestScore) / 4;
    for (int s = tarnilo::kLowestScore; s <= tarnilo::kHighestScore; s += step) marks.push_back(s);
    return marks;
}

double ChartScale::LevelHeight(double level) const
{
    // The level scale stops short of the frame, so that level 1 and the top
    // level never lie on the lines of the lowest and the highest score.
    const double share = (std::clamp(level, 1.0, double(topLevel_)) - 1.0) / (topLevel_ - 1);
    return kLevelInset + share * (1.0 - 2 * kLevelInset);
}

std::vector<int> ChartScale::LevelMarks() const
{
    // 1, then every level, every second or every fifth.
    const int step = topLevel_ <= 10 ? 1 : topLevel_ <= 20 ? 2 : 5;
    std::vector<int> marks;
    for (int l = 1; l <= topLevel_; l += (l == 1 && step > 1 ? step - 1 : step)) marks.push_back(l);
    return marks;
}

}  // namespace host
