// Construction and resets of the scenario: the archive beside the program,
// the results record and draw state after construction, log folders and old
// log files, and what the training reset keeps.
#include <gtest/gtest.h>

#include <algorithm>

#include "log/LastWrite.h"
#include "log/Log.h"
#include "material/ScenarioFixture.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace {

// Checks what a scenario holds straight after construction and which parts each of the two resets
// clears. Make only constructs, so these tests see a scenario whose material has not been loaded.
// Times are compared with the headless application's clock, which moves when a test advances it,
// so exact comparison works.
class Scenario : public testsupport::ScenarioFixture {};

bool AllClear(const std::vector<uint8_t>& flags)
{
    // An empty list passes too, so the size of the flags has to be checked separately.
    return std::all_of(flags.begin(), flags.end(), [](uint8_t f) { return f == 0; });
}

TEST_F(Scenario, ConstructionOpensTheArchivePreparesTheLogAndResets)
{
    const std::string folder = dir / "appdata/Velmor/Tarnilo/Log/kel_Brevanto";
    platform::CreateFolder(dir / "appdata/Velmor/Tarnilo/Log");
    platform::CreateFolder(folder);
    ASSERT_TRUE(platform::WriteWholeFile(folder + "/old.log", {'x'}));
    // The file must be in place and dated before Make, because construction is what removes it.
    // Its date is taken from the application's clock, not from the real one.
    ASSERT_TRUE(testsupport::SetLastWrite(folder + "/old.log", app.Clock().Date() - 93));

    const auto scenario = Make("POZIOM\n");
    EXPECT_EQ(CThisScenario::ArchivePath(app), dir / "program/kel_Brevanto.dat");
    EXPECT_EQ(scenario->ArchiveStatus(), 0);
    EXPECT_FALSE(platform::FileExists(folder + "/old.log"));

    const TRN_RESULTS& r = scenario->results;
    EXPECT_DOUBLE_EQ(r.StartTime, app.Clock().Now());
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.LevelStop, 0);
    EXPECT_FLOAT_EQ(r.MinReaction, 60.0f);
    EXPECT_EQ(r.Props, nullptr);
    EXPECT_DOUBLE_EQ(scenario->workStart, app.Clock().Now());
    EXPECT_EQ(scenario->progressionLetter, 0);
    EXPECT_GE(scenario->usedFlags.size(), CThisScenario::UsedFlagCount);
    EXPECT_TRUE(AllClear(scenario->usedFlags));
    // The archive does hold a section header, but nothing has read it yet.
    EXPECT_TRUE(scenario->sections.empty());
    EXPECT_FALSE(scenario->MaterialLoaded());
}

TEST_F(Scenario, TrainingResetKeepsResultsListsAndHostValues)
{
    const auto scenario = Make("POZIOM\n");
    scenario->taskResults.push_back({});
    scenario->closedBlocks.push_back({});
    scenario->progressionLetter = 'P';
    scenario->pauseTotal = 0.5;
    scenario->currentNounIndex = 4;
    scenario->usedFlags[4] = 1;
    scenario->results.Correct = 3;
    scenario->results.HostValue1 = 7;
    scenario->results.UsrBreak = 1;
    // Without this step the start times checked below would match even if the reset left them
    // alone.
    headless.clock().Advance(60000);

    scenario->TrainingReset();
    EXPECT_DOUBLE_EQ(scenario->workStart, app.Clock().Now());
    EXPECT_DOUBLE_EQ(scenario->results.StartTime, app.Clock().Now());
    EXPECT_EQ(scenario->pauseTotal, 0);
    EXPECT_EQ(scenario->progressionLetter, 0);
    EXPECT_EQ(scenario->currentNounIndex, 0);
    EXPECT_TRUE(AllClear(scenario->usedFlags));
    EXPECT_EQ(scenario->results.Correct, 0);
    // Correct, in the same record, went back to 0 while these two values stay, so the reset may
    // not simply blank the whole record.
    EXPECT_EQ(scenario->results.HostValue1, 7);
    EXPECT_EQ(scenario->results.UsrBreak, 1);
    EXPECT_EQ(scenario->taskResults.size(), 1u);
    EXPECT_EQ(scenario->closedBlocks.size(), 1u);

    // Both lists were just seen to hold one entry, so it is this call that empties them.
    scenario->ScenarioReset();
    EXPECT_TRUE(scenario->taskResults.empty());
    EXPECT_TRUE(scenario->closedBlocks.empty());
}

}  // namespace
