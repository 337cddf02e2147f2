// The scales that the window's chart and the report's chart share.
#include <gtest/gtest.h>

#include "common/ChartScale.h"

namespace {

using host::ChartScale;

host::TrainingRecord Training(int levelStop, int total)
{
    host::TrainingRecord r;
    r.LevelStop = levelStop;
    r.Total = total;
    return r;
}

TEST(ChartScale, TheLevelScaleReachesTheNextFiveAboveTheLevelsOfAnsweredTrainings)
{
    struct Case {
        std::vector<host::TrainingRecord> trainings;
        int top;
    };
    const std::vector<Case> cases = {
        {{}, 5},
        {{Training(3, 4)}, 5},
        {{Training(4, 4)}, 5},
        {{Training(5, 4)}, 10},
        {{Training(12, 4), Training(7, 2)}, 15},
        // A training with no answered task has no level to show.
        {{Training(7, 4), Training(30, 0)}, 10},
        {{Training(43, 4)}, tarnilo::kHighestLevel},
    };
    for (const Case& c : cases) EXPECT_EQ(ChartScale::For(c.trainings).TopLevel(), c.top);
}

TEST(ChartScale, ScoresAndLevelsLieWithinTheirScales)
{
    EXPECT_EQ(ChartScale::ScoreHeight(tarnilo::kLowestScore), 0.0);
    EXPECT_EQ(ChartScale::ScoreHeight(0), 0.5);
    EXPECT_EQ(ChartScale::ScoreHeight(250), 1.0);
    EXPECT_EQ(ChartScale::ScoreMarks(), (std::vector<int>{-100, -50, 0, 50, 100}));
    const ChartScale scale = ChartScale::For({Training(27, 3)});
    // Level 1 and the top stand clear of the lowest and the highest score.
    EXPECT_DOUBLE_EQ(scale.LevelHeight(1), ChartScale::kLevelInset);
    EXPECT_DOUBLE_EQ(scale.LevelHeight(30), 1.0 - ChartScale::kLevelInset);
    EXPECT_DOUBLE_EQ(scale.LevelHeight(99), 1.0 - ChartScale::kLevelInset);
    EXPECT_GT(ChartScale::kLevelInset, 0.0);
    EXPECT_EQ(scale.LevelMarks(), (std::vector<int>{1, 5, 10, 15, 20, 25, 30}));
    EXPECT_EQ(ChartScale::For({Training(16, 3)}).LevelMarks(),
              (std::vector<int>{1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(ChartScale::For({}).LevelMarks(), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
