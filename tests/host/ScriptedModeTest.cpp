// The scripted headless mode, through the real program: the events of info,
// init, set and get for each kind of settings control, a failing line
// (status 2, nothing run after it), a module without its entry points, a
// missing archive, and the application-data folder made for the module.
#include <gtest/gtest.h>

#include <fstream>

#include "HostProcess.h"
#include "platform/Files.h"
#include "support/TempDir.h"

using hosttest::Quote;
using hosttest::RunHost;

namespace {

class ScriptedMode : public ::testing::Test {
protected:
    void SetUp() override { hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n"); }

    hosttest::HostRun Run(const std::string& script, const std::string& extra = "")
    {
        std::ofstream(dir / "script.txt") << script;
        return RunHost("--headless --script " + Quote(dir / "script.txt") + " --program-dir " + Quote(dir.Path()) +
                           " --clock 2026-03-02T09:00:00 " + extra,
                       "APPDATA=" + Quote(dir / "appdata"));
    }

    testsupport::TempDir dir;
};

TEST_F(ScriptedMode, InfoInitAndSettingsAsAUserSetsThem)
{
    const auto run = Run(
        "# comment and blank lines are skipped\n"
        "\n"
        "info\n"
        "init\n"
        "set CkPoziom 1\n"
        "set BrevantoEPoziom 7\n"
        "get UDPoziom\n"
        "set UDPoziomWyzszy 85\n"
        "get EPoziomWyzszy\n"
        "set CBSzybkosc 0\n"
        "get CBSzybkosc\n"
        "set RBAnaliza 1\n"
        "get RBDetekcja\n"
        "finalize\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    const auto info = run.Of("info");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].Find("shortName")->text, "Dolmira");
    EXPECT_EQ(info[0].Find("title")->text, "Trevolin");
    EXPECT_EQ(info[0].Find("moduleId")->text, "Brevanto");
    ASSERT_EQ(run.Of("init").size(), 1u);
    EXPECT_EQ(run.Of("init")[0].Find("result")->Int(-9), 0);

    const auto sets = run.Of("set");
    const auto gets = run.Of("get");
    ASSERT_EQ(sets.size(), 5u);
    ASSERT_EQ(gets.size(), 4u);
    EXPECT_EQ(sets[1].Find("name")->text, "BrevantoEPoziom");
    EXPECT_EQ(sets[1].Find("value")->text, "7");
    // The edit and its up-down are one setting.
    EXPECT_EQ(gets[0].Find("value")->text, "7");
    EXPECT_EQ(gets[1].Find("value")->text, "85");
    EXPECT_FALSE(gets[2].Find("value")->text.empty());
    // Choosing one radio button clears the other.
    EXPECT_EQ(gets[3].Find("value")->text, "0");
}

TEST_F(ScriptedMode, ALineThatCannotBeCarriedOutEndsTheRunWithStatus2)
{
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"set NoSuchControl 1", "no control"},
        {"set CkPoziom 2", "0 or 1"},
        {"set UDPoziom 500", "do not reach"},
        {"key F13", "unknown key"},
        {"wait soon", "seconds"},
        {"frobnicate", "cannot carry out"},
    };
    for (const auto& c : cases) {
        const auto run = Run(std::string("init\n") + c.line + "\ninfo\n");
        EXPECT_EQ(run.status, 2) << c.line;
        const auto errors = run.Of("error");
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_NE(errors[0].Find("text")->text.find(c.why), std::string::npos) << errors[0].Find("text")->text;
        EXPECT_TRUE(run.Of("info").empty()) << "a line after the failing one ran: " << c.line;
    }
}

TEST_F(ScriptedMode, SettingsBeforeInitAreAnError)
{
    const auto run = Run("get CkPoziom\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.Of("error").size(), 1u);
}

TEST_F(ScriptedMode, AMissingArchiveGivesInitMinusOne)
{
    platform::DeleteFile(dir / "kel_Brevanto.dat");
    const auto run = Run("init\nshow 1 2\nfinalize\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.Of("init").size(), 1u);
    EXPECT_EQ(run.Of("init")[0].Find("result")->Int(), -1);
    // Shown anyway, the exercise form closes at once.
    ASSERT_EQ(run.Of("show").size(), 1u);
}

TEST_F(ScriptedMode, AModuleWithoutTheEntryPointsIsNamedInTheError)
{
    std::ofstream(dir / "script.txt") << "info\n";
    const auto run = RunHost("--headless --script " + Quote(dir / "script.txt") + " --module " +
                             Quote(std::string(TARNILO_BINARY_DIR) + "/bin/libtarnilo_platform.so"));
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.Of("error").size(), 1u);
    EXPECT_NE(run.Of("error")[0].Find("text")->text.find("InitializeScriptForms"), std::string::npos);
}

TEST_F(ScriptedMode, WithoutAppDataTheXdgDataFolderIsPreparedForTheLog)
{
    std::ofstream(dir / "script.txt") << "info\n";
    const std::string args = "--headless --script " + Quote(dir / "script.txt");
    auto run = RunHost(args, "-u APPDATA XDG_DATA_HOME=" + Quote(dir / "xdg"));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(platform::FolderExists(dir / "xdg/Velmor/Tarnilo"));

    // A set APPDATA is left as it is.
    run = RunHost(args, "APPDATA=" + Quote(dir / "own") + " XDG_DATA_HOME=" + Quote(dir / "xdg2"));
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(platform::FolderExists(dir / "xdg2/Velmor"));
}

}  // namespace
