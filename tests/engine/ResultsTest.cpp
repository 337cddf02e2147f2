// Results and timing: the record of one task, block summaries with their
// score, the merge of the blocks into the record for the host, pauses and the
// reset of the record.
#include <gtest/gtest.h>

#include <vector>

#include "engine/CAktualneCw.h"
#include "engine/CWyniki.h"
#include "engine/ResetResults.h"
#include "material/CBaseScenario.h"
#include "platform/Clock.h"
#include "support/HeadlessApp.h"

namespace {

// Times here are fractions of a day, so a count of seconds is multiplied by this to get a clock
// value.
constexpr double Second = 1.0 / 86400.0;

// The tests fill this by position, so the order of the fields matters: {true, 4, 0, 0, 3, 1, 2, 1}
// is a correct task of 4 s without time-out or correction, at level 3, with one pause of 2 s and
// one sound play. Fields left off the end keep their defaults.
struct Task {
    bool correct;
    int reactionSeconds;
    int timeExpired = 0;
    int corrections = 0;
    int level = 1;
    int pauses = 0;
    int pauseSeconds = 0;
    int soundPlays = 0;
    // MinimumReactionAcrossBlocks compares whole task lists with ==, which needs this operator on
    // the element.
    bool operator==(const Task&) const = default;
};

// Copies the fields straight across and turns the two durations from seconds into days.
// CWyniki::FromTask is bypassed, so its one-second minimum does not apply here.
CWyniki Result(const Task& t)
{
    CWyniki r;
    r.answerCorrect = t.correct;
    r.reactionTime = t.reactionSeconds * Second;
    r.timeExpired = t.timeExpired;
    r.corrections = t.corrections;
    r.level = t.level;
    r.pauses = t.pauses;
    r.pauseTime = t.pauseSeconds * Second;
    r.soundPlays = t.soundPlays;
    return r;
}

class ResultsTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so clock has to stay above scenario,
    // which is constructed from it. The reset gives the merge its starting values before the first
    // block arrives.
    ResultsTest() : clock(testsupport::DefaultStart()), scenario(clock) { ResetResults(scenario.results, clock.Now()); }

    // Closing moves the collected tasks into one entry of closedBlocks. An empty list adds no
    // entry, as EmptyBlockGivesTheResetRecordAndClosesNothing shows.
    void Block(const std::vector<Task>& tasks)
    {
        for (const Task& t : tasks) scenario.AddTaskResult(Result(t));
        scenario.CloseBlock();
    }

    platform::VirtualClock clock;
    CBaseScenario scenario;
};

TEST_F(ResultsTest, TaskRecordFromTheCurrentTask)
{
    CAktualneCw task;
    task.Reset(0.375);
    task.pauseCount = 2;
    task.AddTaskPause(4 * Second);
    task.correctionsUsed = 5;
    task.answerCorrect = true;
    task.soundPlays = 3;

    // The clock stands 13 s after the task's start and 4 s of that were a pause, which leaves a
    // reaction of 9 s. The level index 6 is recorded as level 7, and the corrections come out as
    // the 2 passed in, not the 5 counted in the task.
    const CWyniki r = CWyniki::FromTask(task, 2, 6, 0.375 + 13 * Second);
    EXPECT_EQ(r.pauses, 2);
    EXPECT_EQ(r.corrections, 2);
    EXPECT_DOUBLE_EQ(r.pauseTime, 4 * Second);
    EXPECT_NEAR(r.reactionTime, 9 * Second, 1e-9);
    EXPECT_TRUE(r.answerCorrect);
    EXPECT_EQ(r.timeExpired, 0);
    EXPECT_EQ(r.level, 7);
    EXPECT_EQ(r.soundPlays, 3);

    // A reaction under one second is recorded as one second.
    const CWyniki quick = CWyniki::FromTask(task, 2, 0, 0.375 + 4.4 * Second);
    // 4.4 s less the same 4 s pause would be 0.4 s, which is raised to the minimum.
    EXPECT_DOUBLE_EQ(quick.reactionTime, Second);
}

TEST_F(ResultsTest, ScoreOfABlock)
{
    struct Case {
        const char* name;
        std::vector<Task> tasks;
        float score;
    };
    // With c as the share of correct tasks, the score is (c - 0.5) / (1 + k + t) * 200, where k is
    // 0.2 times the corrections per task and t comes from time-outs. Half correct makes the
    // numerator 0, so the third case gives 0 whatever its time-out adds below the line.
    const Case cases[] = {
        {"all correct", {{true, 3}, {true, 3}, {true, 3}, {true, 3}}, 100.0f},
        {"all incorrect", {{false, 3}, {false, 3}, {false, 3}, {false, 3}}, -100.0f},
        {"two of four, one time-out", {{true, 3}, {true, 3}, {false, 3}, {false, 9, 1}}, 0.0f},
        // c = 1, k = 0.2: 0.5 / 1.2 * 200.
        {"all correct, one correction each",
         {{true, 3, 0, 1}, {true, 3, 0, 1}, {true, 3, 0, 1}, {true, 3, 0, 1}},
         83.333336f},
        // c = 0.75, k = 0.05, t = 0.2: 0.25 / 1.25 * 200.
        {"three of four, a correction and a time-out", {{true, 3, 0, 1}, {true, 3}, {true, 3}, {false, 9, 1}}, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block(c.tasks);
        ASSERT_EQ(scenario.closedBlocks.size(), 1u);
        EXPECT_FLOAT_EQ(scenario.closedBlocks[0].Score, c.score);
        EXPECT_TRUE(scenario.taskResults.empty());
        // The blocks stay in the list until they are finalised, so without this the next case
        // would find two and fail the size check.
        scenario.closedBlocks.clear();
    }
}

TEST_F(ResultsTest, SummaryOfTheOpenBlockLeavesItOpen)
{
    scenario.AddTaskResult(Result({true, 4, 0, 0, 3, 1, 2, 1}));
    scenario.AddTaskResult(Result({false, 7, 0, 2, 3, 0, 0, 2}));
    scenario.AddTaskResult(Result({false, 30, 1, 0, 4, 0, 0, 1}));

    const auto counts = scenario.CountAnswers();
    EXPECT_EQ(counts.correct, 1);
    EXPECT_EQ(counts.incorrect, 2);

    const TRN_RESULTS s = scenario.SummariseBlock();
    EXPECT_EQ(scenario.taskResults.size(), 3u);
    EXPECT_DOUBLE_EQ(s.StartTime, clock.Now());
    // Work time in a summary is the sum of the reactions, time-outs included: 4 + 7 + 30 = 41 s.
    EXPECT_NEAR(s.CzasPracy, 41 * Second, 1e-9);
    EXPECT_NEAR(s.PauseTime, 2 * Second, 1e-9);
    EXPECT_EQ(s.LevelStart, 3);
    EXPECT_EQ(s.LevelStop, 4);
    EXPECT_EQ(s.Correct, 1);
    // A timed-out task also counts as incorrect, so Correct and Incorrect add up to Total.
    EXPECT_EQ(s.Incorrect, 2);
    EXPECT_EQ(s.Total, 3);
    EXPECT_EQ(s.TimeExp, 1);
    EXPECT_EQ(s.Pauses, 1);
    EXPECT_EQ(s.Corrections, 2);
    EXPECT_EQ(s.SoundPlays, 4);
    // One correct task of three would score below zero, so the 0 shows that this summary carries
    // no score yet. ScoreOfABlock reads the score from closed blocks.
    EXPECT_EQ(s.Score, 0.0f);
    // The time-out counts for neither minimum nor maximum; the mean sums the
    // correct task and divides by the two tasks without time-out.
    EXPECT_EQ(s.MinReaction, 4.0f);
    EXPECT_EQ(s.MaxReaction, 7.0f);
    EXPECT_EQ(s.MeanReaction, 2.0f);
}

TEST_F(ResultsTest, EmptyBlockGivesTheResetRecordAndClosesNothing)
{
    const TRN_RESULTS s = scenario.SummariseBlock();
    // LevelStart 100 and MinReaction 60 are high starting values for finding a minimum, while the
    // zeros serve the maximum.
    EXPECT_EQ(s.LevelStart, 100);
    EXPECT_EQ(s.LevelStop, 0);
    EXPECT_EQ(s.Total, 0);
    EXPECT_EQ(s.MinReaction, 60.0f);
    EXPECT_EQ(s.MaxReaction, 0.0f);
    scenario.CloseBlock();
    EXPECT_TRUE(scenario.closedBlocks.empty());
}

TEST_F(ResultsTest, MinimumReactionAcrossBlocks)
{
    const std::vector<Task> allTimedOut = {{false, 30, 1}, {false, 30, 1}};
    const std::vector<Task> ordinary = {{true, 3}, {false, 7}};
    const std::vector<Task> slow = {{true, 61}, {true, 70}};
    struct Case {
        const char* name;
        std::vector<std::vector<Task>> blocks;
        float min, max;
    };
    // The merged minimum differs from that of a block: a training of time-outs alone reports 1,
    // and a later block with a minimum of 3 cannot raise it again. Reactions of 61 s and 70 s do
    // not get below the starting 60, so that value remains.
    const Case cases[] = {
        {"no task", {}, 60.0f, 0.0f},
        {"every task timed out", {allTimedOut}, 1.0f, 0.0f},
        {"timed-out block first stays at 1", {allTimedOut, ordinary}, 1.0f, 7.0f},
        {"ordinary block first", {ordinary, allTimedOut}, 3.0f, 7.0f},
        {"every reaction over a minute", {slow}, 60.0f, 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the cases, and a minimum or maximum left from the one before
        // would carry over into the merge.
        ResetResults(scenario.results, clock.Now());
        for (const auto& b : c.blocks) Block(b);
        // Calling front() on an empty vector is undefined, so the case without blocks skips this
        // part. The look at the block has to come before FinaliseResults, which empties
        // closedBlocks.
        if (!c.blocks.empty()) {
            // A block of time-outs alone keeps the reset values.
            const TRN_RESULTS& first = scenario.closedBlocks.front();
            if (c.blocks.front() == allTimedOut) {
                EXPECT_EQ(first.MinReaction, 60.0f);
                EXPECT_EQ(first.MaxReaction, 0.0f);
            }
        }
        scenario.FinaliseResults();
        EXPECT_EQ(scenario.results.MinReaction, c.min);
        EXPECT_EQ(scenario.results.MaxReaction, c.max);
        EXPECT_TRUE(scenario.closedBlocks.empty());
    }
}

TEST_F(ResultsTest, TrainingOfThreeBlocksFinalisedFieldByField)
{
    scenario.workStart = clock.Now();
    // These four fields do not come from the blocks. They get distinct values here so that the
    // checks below can tell whether finalising leaves them alone.
    scenario.results.HostValue1 = 11;
    scenario.results.HostValue2 = -4;
    scenario.results.Percent = 99.0;
    scenario.results.UsrBreak = 1;

    // Level 3: three correct, one time-out. Score (0.75 - 0.5) / (0.15 + 1 +
    // 0.2) * 200 = 37.037037; mean (4 + 6 + 2) / 3 = 4; min 2, max 6.
    Block(
        {{true, 4, 0, 0, 3, 1, 2, 1}, {true, 6, 0, 2, 3, 0, 0, 2}, {false, 10, 1, 0, 3, 0, 0, 1}, {true, 2, 0, 1, 3}});
    // Level 4: two correct. Score 100; mean 4; min 3, max 5.
    Block({{true, 3, 0, 0, 4}, {true, 5, 0, 0, 4, 2, 0, 1}});
    // Level 2: two incorrect, one correction. Score -0.5 / 1.1 * 200 =
    // -90.909091; mean 0; min 1, max 8.
    Block({{false, 8, 0, 0, 2}, {false, 1, 0, 1, 2}});

    scenario.AddPause(5 * Second);
    scenario.AddPause(3 * Second);
    clock.Advance(600000);

    scenario.FinaliseResults("ctl=1");
    const TRN_RESULTS& r = scenario.results;
    // The work time of a training runs from workStart to the clock, here 600000 ms, and is not the
    // 39 s that the reactions add up to.
    EXPECT_NEAR(r.CzasPracy, 600 * Second, 1e-9);
    // The pause time comes from the two AddPause calls, 5 + 3 s, whereas Pauses below adds the
    // counts in the task records, 1 + 2.
    EXPECT_NEAR(r.PauseTime, 8 * Second, 1e-9);
    EXPECT_EQ(r.HostValue1, 11);
    EXPECT_EQ(r.HostValue2, -4);
    EXPECT_EQ(r.LevelStart, 2);
    // LevelStop is the level of the last block, not the highest one, which was 4.
    EXPECT_EQ(r.LevelStop, 2);
    EXPECT_EQ(r.Correct, 5);
    EXPECT_EQ(r.Incorrect, 3);
    EXPECT_EQ(r.Total, 8);
    EXPECT_EQ(r.TimeExp, 1);
    EXPECT_EQ(r.Pauses, 3);
    EXPECT_EQ(r.SoundPlays, 5);
    EXPECT_EQ(r.Corrections, 4);
    // Blocks weigh the same whatever their number of tasks, which gives about 15.38 here. The mean
    // reaction follows the same rule: (4 + 4 + 0) / 3.
    EXPECT_NEAR(r.Score, (37.037037f + 100.0f - 90.909091f) / 3.0f, 1e-4f);
    EXPECT_EQ(r.MinReaction, 1.0f);
    // The time-out of 10 s in the first block is left out, so the 8 s of the last block is the
    // maximum.
    EXPECT_EQ(r.MaxReaction, 8.0f);
    EXPECT_NEAR(r.MeanReaction, 8.0f / 3.0f, 1e-6f);
    EXPECT_EQ(r.Script, nullptr);
    ASSERT_NE(r.Props, nullptr);
    EXPECT_STREQ(r.Props, "ctl=1");
    EXPECT_EQ(r.Percent, 99.0);
    EXPECT_EQ(r.UsrBreak, 1);
    EXPECT_TRUE(scenario.closedBlocks.empty());

    // A second finalising without new blocks changes the times and Props only.
    const TRN_RESULTS before = r;
    clock.Advance(2000);
    scenario.AddPause(Second);
    scenario.FinaliseResults();
    // r is a reference to the scenario's record and sees the second finalising, while before is a
    // copy taken ahead of it. The clock moved on by 2 s and the pause total by 1 s.
    EXPECT_NEAR(r.CzasPracy, 602 * Second, 1e-9);
    EXPECT_NEAR(r.PauseTime, 9 * Second, 1e-9);
    EXPECT_EQ(r.Props, nullptr);
    EXPECT_EQ(r.Total, before.Total);
    EXPECT_EQ(r.Score, before.Score);
    EXPECT_EQ(r.MeanReaction, before.MeanReaction);
    EXPECT_EQ(r.MinReaction, before.MinReaction);
    EXPECT_EQ(r.LevelStart, before.LevelStart);
}

TEST(ResultsResetTest, ResetKeepsTheHostValuesAndTheEndFlags)
{
    // The fields start out with values unlike the reset ones, so a field that the reset skips
    // shows up in the checks.
    TRN_RESULTS r{};
    r.CzasPracy = 1;
    r.PauseTime = 1;
    r.HostValue1 = 5;
    r.HostValue2 = 6;
    r.LevelStop = r.Correct = r.Incorrect = r.Total = r.TimeExp = r.Pauses = r.SoundPlays = r.Corrections = 9;
    r.Score = 50;
    r.MinReaction = 2;
    r.MaxReaction = 8;
    r.MeanReaction = 4;
    r.Script = r.Props = "x";
    r.Percent = 99.0;
    r.UsrBreak = 1;

    ResetResults(r, 46083.5);
    EXPECT_EQ(r.StartTime, 46083.5);
    EXPECT_EQ(r.CzasPracy, 0.0);
    EXPECT_EQ(r.PauseTime, 0.0);
    EXPECT_EQ(r.LevelStart, 100);
    for (const int32_t v :
         {r.LevelStop, r.Correct, r.Incorrect, r.Total, r.TimeExp, r.Pauses, r.SoundPlays, r.Corrections}) {
        EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(r.Score, 0.0f);
    EXPECT_EQ(r.MinReaction, 60.0f);
    EXPECT_EQ(r.MaxReaction, 0.0f);
    EXPECT_EQ(r.MeanReaction, 0.0f);
    EXPECT_EQ(r.Script, nullptr);
    EXPECT_EQ(r.Props, nullptr);
    // These four belong to the host and the end of the training, so they have to come through a
    // reset unchanged.
    EXPECT_EQ(r.HostValue1, 5);
    EXPECT_EQ(r.HostValue2, 6);
    EXPECT_EQ(r.Percent, 99.0);
    EXPECT_EQ(r.UsrBreak, 1);
}

}  // namespace
