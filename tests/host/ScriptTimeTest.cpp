// Virtual time in the scripted mode when a training closes in the middle of
// a wait or an until-state: the training ends at that tick (its results, its
// closing log lines), presents and records nothing after it, and the rest of
// the wait passes outside the training. The README's example script and
// three short scripts: Esc then a long wait, a reaction limit with a long
// wait after Esc, and an until-state cut short by the close.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "HostProcess.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using hosttest::Quote;

class ScriptTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three level sections of two nouns each.
        std::string definition;
        for (int i = 0; i < 3; ++i) definition += "POZIOM\n1 szczeka pies\n1 miauczy kot\n";
        hosttest::WriteArchive(dir.Path(), definition);
        platform::CreateFolder(dir / "appdata");
        platform::CreateFolder(dir / "appdata/Velmor");
        platform::CreateFolder(dir / "appdata/Velmor/Tarnilo");
    }

    hosttest::HostRun Run(const std::string& script)
    {
        std::ofstream(dir / "script.txt") << script;
        return hosttest::RunHost("--headless --script " + Quote(dir / "script.txt") + " --program-dir " +
                                     Quote(dir.Path()) + " --clock 2026-03-02T09:00:00",
                                 "APPDATA=" + Quote(dir / "appdata"));
    }

    /// The log's closing lines ("Zamknięcie: ..."), time stamp first.
    std::vector<std::string> ClosingLines() const
    {
        std::vector<std::string> out;
        const std::string folder = dir / "appdata/Velmor/Tarnilo/Log/kel_Brevanto";
        for (const auto& file : platform::FindFiles(folder, "*.log")) {
            std::ifstream in(folder + "/" + file.name, std::ios::binary);
            std::string line;
            while (std::getline(in, line)) {
                if (line.find(" > Zamkni") != std::string::npos) out.push_back(line.substr(0, 8));
            }
        }
        return out;
    }

    testsupport::TempDir dir;
};

/// Seconds of a results event's field.
double Seconds(const host::JsonValue& results, const char* field)
{
    return results.Find(field)->number * 86400;
}

/// The example script of the README (the text block after "An example:").
std::string ReadmeExample()
{
    std::ifstream in(std::string(TARNILO_SOURCE_DIR) + "/README.md");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const size_t example = text.find("An example:");
    const size_t begin = text.find("```text\n", example);
    const size_t end = text.find("```", begin + 8);
    if (example == std::string::npos || begin == std::string::npos || end == std::string::npos) return {};
    return text.substr(begin + 8, end - begin - 8);
}

TEST_F(ScriptTime, EscThenALongWaitClosesAtTheEndOfTheMessage)
{
    // Pace "normal": the ending message lasts 7 / 2 + 1 = 4 ticks after Esc
    // at 1 s. The second training shows that the rest of the wait passed.
    const auto run = Run("init\nshow 7 9\nwait 1\nkey ESC\nwait 10\nshow 2 2\nkey ESC\nkey ESC\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NEAR(Seconds(results[0], "CzasPracy"), 5.0, 0.01);
    EXPECT_EQ(results[0].Find("Total")->Int(), 0);
    EXPECT_EQ(results[0].Find("UsrBreak")->Int(), 1);
    EXPECT_NEAR(Seconds(results[1], "StartTime") - Seconds(results[0], "StartTime"), 11.02, 0.01);
    EXPECT_EQ(ClosingLines(), (std::vector<std::string>{"09:00:05", "09:00:11"}));
}

TEST_F(ScriptTime, TheReadmeExampleEndsWhereItsFormCloses)
{
    const std::string script = ReadmeExample();
    ASSERT_NE(script.find("show 1 1"), std::string::npos) << "no example found in the README";
    const auto run = Run(script);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 1u);
    // Opening 6 s, the correct answer 8 s, the wrong one 10 s, Esc with its
    // 4-tick message: about 28 s; nothing of the last "wait 30" belongs to it.
    EXPECT_GT(Seconds(results[0], "CzasPracy"), 27.0);
    EXPECT_LT(Seconds(results[0], "CzasPracy"), 29.0);
    EXPECT_EQ(results[0].Find("Correct")->Int(), 1);
    EXPECT_EQ(results[0].Find("Total")->Int(), 1);
    EXPECT_EQ(results[0].Find("UsrBreak")->Int(), 1);
    EXPECT_EQ(run.Of("until-state").size(), 2u);
}

TEST_F(ScriptTime, AReactionLimitRecordsNoTaskAfterTheClose)
{
    const auto run = Run(
        "init\n"
        "set EPoziom 2\n"
        "set CkCzasReakcji 1\n"
        "set ECzasReakcji 1\n"
        "show 1 1\n"
        "until-state 0\n"
        "key ESC\n"
        "wait 300\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 1u);
    const host::JsonValue& r = results[0];
    EXPECT_EQ(r.Find("Total")->Int(), 0);
    EXPECT_EQ(r.Find("TimeExp")->Int(), 0);
    EXPECT_EQ(r.Find("LevelStart")->Int(), 100);
    EXPECT_EQ(r.Find("Score")->number, 0.0);
    EXPECT_EQ(r.Find("UsrBreak")->Int(), 1);
    EXPECT_NEAR(Seconds(r, "CzasPracy"), 10.0, 0.01);
    EXPECT_EQ(ClosingLines(), std::vector<std::string>{"09:00:10"});
}

TEST_F(ScriptTime, AnUntilStateCutShortByTheCloseRunsOnOutsideTheTraining)
{
    // The training closes 4 ticks after Esc; state 5 never comes. The rest
    // of the until-state runs to its limit outside the training, where there
    // is no screen state, and reports after the training's own events.
    const auto run = Run("init\nshow 1 1\nkey ESC\nuntil-state 5 60\nshow 2 2\nkey ESC\nkey ESC\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NEAR(Seconds(results[0], "CzasPracy"), 4.0, 0.01);
    EXPECT_NEAR(Seconds(results[1], "StartTime") - Seconds(results[0], "StartTime"), 60.02, 0.01);
    const auto states = run.Of("until-state");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_FALSE(states[0].Find("reached")->boolean);
    EXPECT_EQ(states[0].Find("state")->type, host::JsonValue::Type::Null);
    // Order: the training's results and show, then the until-state.
    std::vector<std::string> order;
    for (const auto& e : run.events) {
        const std::string kind = e.Find("event") ? e.Find("event")->text : "";
        if (kind == "results" || kind == "show" || kind == "until-state") order.push_back(kind);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"results", "show", "until-state", "results", "show"}));
}

}  // namespace
