// The scripted headless mode, through the real program: the events of info,
// init, set and get for each kind of settings control, a failing line
// (status 2, nothing run after it), a script saved on Windows or not in
// UTF-8, no screen state outside a training or while it closes, a task
// judged before Esc counts, a module without its entry
// points, a missing archive, the application-data folder made for the
// module, and screenshots that replace only earlier screenshots.
#include <gtest/gtest.h>

#include <fstream>

#include "HostProcess.h"
#include "platform/Files.h"
#include "support/TempDir.h"

using hosttest::Quote;
using hosttest::RunHost;

namespace {

// Drives the host program as a separate process and judges it by exit status, output events and
// the files it leaves. A test hands a script to Run, which saves it in the test's temporary folder
// and starts the program with a fixed clock and its own application-data folder; tests that need
// other arguments or environment variables call RunHost directly. The events are then picked out
// by name and compared in the order they were told. gtest builds a new fixture for each test, so
// nothing carries over between tests, while several runs inside one test share the folder and what
// earlier runs stored there.
class ScriptedMode : public ::testing::Test {
protected:
    // One level with two words is enough for a training. The file has to be in the program folder
    // before the first run, because init reads it from there.
    void SetUp() override { hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n"); }

    hosttest::HostRun Run(const std::string& script, const std::string& extra = "")
    {
        // The stream is a temporary: it is destroyed at the end of this statement, which flushes
        // and closes the script before the program starts to read it. Opening it also truncates,
        // so a second Run in the same test replaces the earlier script.
        std::ofstream(dir / "script.txt") << script;
        // APPDATA points into the test's folder, so a run neither reads nor changes the
        // application data of whoever starts the tests. `extra` comes last and brings its own
        // option names and quoting.
        return RunHost("--headless --script " + Quote(dir / "script.txt") + " --program-dir " + Quote(dir.Path()) +
                           " --clock 2026-03-02T09:00:00 " + extra,
                       "APPDATA=" + Quote(dir / "appdata"));
    }

    testsupport::TempDir dir;
};

TEST_F(ScriptedMode, InfoInitAndSettingsAsAUserSetsThem)
{
    // Settings are written through one control and read through its partner: 7 goes in by the edit
    // and comes out of UDPoziom, 85 goes in by UDPoziomWyzszy and comes out of the edit. Reading
    // back the same control would not show that the two are linked.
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
    // Asks only that some text comes back, so this does not tie the test to the wording of the
    // list.
    EXPECT_FALSE(gets[2].Find("value")->text.empty());
    // Choosing one radio button clears the other.
    EXPECT_EQ(gets[3].Find("value")->text, "0");
}

TEST_F(ScriptedMode, AWholeTrainingReachesTheOutputTheStoreAndTheExport)
{
    // The first training judges one task before ESC, the second is left at once, so the two
    // results must differ: Correct 1 against Total 0. The differing numbers after show, 3 4 and 5
    // 6, tell which result belongs to which training.
    const auto run = Run(
        "init\n"
        "show 3 4\n"
        "until-state 0 30\n"
        "dump\n"
        "answer correct\n"
        "key ENTER\n"
        "wait 8\n"
        "key ESC\n"
        "wait 30\n"
        "show 5 6\n"
        "key ESC\n"
        "wait 30\n"
        "finalize\n",
        "--data " + Quote(dir / "data") + " --patient Ewa");
    ASSERT_EQ(run.status, 0) << ::testing::PrintToString(run.Of("error").size());
    ASSERT_EQ(run.Of("until-state").size(), 1u);
    EXPECT_TRUE(run.Of("until-state")[0].Find("reached")->boolean);
    const auto dumps = run.Of("dump");
    ASSERT_EQ(dumps.size(), 1u);
    const host::JsonValue* task = dumps[0].Find("task");
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->Find("word")->text.empty());
    ASSERT_NE(dumps[0].Find("controls"), nullptr);
    EXPECT_EQ(dumps[0].Find("controls")->items.at(0).Find("name")->text, "BrevantoMainForm");
    // A shape is seen in its pen colour: the marker of the current cell is yellow.
    const host::JsonValue* marker = nullptr;
    // `marker` points into `dumps`, so `dumps` has to stay alive as long as the pointer is used.
    for (const host::JsonValue& c : dumps[0].Find("controls")->items) {
        if (c.Find("name")->text == "CellMarker0") marker = &c;
    }
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->Find("penColor"), nullptr);
    EXPECT_EQ(marker->Find("penColor")->text, "#ffe830");
    EXPECT_NE(marker->Find("brushColor"), nullptr);

    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Find("HostValue1")->Int(), 3);
    EXPECT_EQ(results[0].Find("Correct")->Int(), 1);
    EXPECT_EQ(results[0].Find("UsrBreak")->Int(), 1);
    EXPECT_EQ(results[1].Find("HostValue2")->Int(), 6);
    EXPECT_EQ(results[1].Find("Total")->Int(), 0);
    // The script never sets CkPoziom: the settings stored with a result include those left as the
    // panel had them.
    EXPECT_NE(results[0].Find("Props")->text.find("BrevantoCkPoziom=1; "), std::string::npos);
    ASSERT_EQ(run.Of("show").size(), 2u);

    // A second process reads the folder, so the trainings must have been written to disk by the
    // first one, not just held in its memory.
    const auto exported = RunHost("--export-csv " + Quote(dir / "out.csv") + " --data " + Quote(dir / "data"));
    ASSERT_EQ(exported.status, 0) << exported.errors;
    const auto csv = platform::ReadWholeFile(dir / "out.csv");
    ASSERT_TRUE(csv);
    const std::string text(csv->begin(), csv->end());
    // rfind with position 0 can match only at the start of the text, which makes this a test for
    // the first columns of the header.
    EXPECT_EQ(text.rfind("Patient,StartTime,CzasPracy,", 0), 0u);
    size_t rows = 0;
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++rows;
    // The header and two trainings, each ended by CR LF. A last row without its line end would be
    // counted as missing and give 2.
    EXPECT_EQ(rows, 3u);

    const auto unknown = RunHost("--export-csv " + Quote(dir / "x.csv") + " --patient Nobody --data " +
                                 Quote(dir / "data"));
    EXPECT_NE(unknown.status, 0);
}

TEST_F(ScriptedMode, WithoutTheCallbackNoResultsArriveAndTheScreenCanBeClickedAndDrawn)
{
    // `/` binds tighter than `+`, so `dir / "screen.png"` becomes a string first and is then
    // joined to the literals around it. until-state has to come before the screenshot and the
    // typing, which need a task on the screen.
    const auto run = Run(
        "init\n"
        "callback off\n"
        "show 1 1\n"
        "key ESC\n"
        "wait 30\n"
        "callback on\n"
        "show 2 2\n"
        "until-state 0 30\n"
        "screenshot " +
        dir / "screen.png" +
        "\n"
        "type k\n"
        "click PGotowe\n"
        "wait 10\n"
        "dump\n"
        "key ESC\n"
        "wait 30\n");
    ASSERT_EQ(run.status, 0) << ::testing::PrintToString(run.Of("error").size());
    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 1u);
    // The value 2 comes from `show 2 2`, so the one result is that of the second training and the
    // first, run with the callback off, told none.
    EXPECT_EQ(results[0].Find("HostValue1")->Int(), 2);
    // The click on the answer button judged the wrong answer: a correction follows.
    ASSERT_EQ(run.Of("dump").size(), 1u);
    EXPECT_EQ(run.Of("dump")[0].Find("task")->Find("corrections")->Int(), 1);
    EXPECT_TRUE(platform::FileExists(dir / "screen.png"));
}

TEST_F(ScriptedMode, TheScreenSizeAndTheClockAreTheOnesAskedFor)
{
    std::ofstream(dir / "script.txt") << "init\nshow 1 1\ndump\nkey ESC\nwait 30\n";
    const auto run = RunHost("--headless --script " + Quote(dir / "script.txt") + " --program-dir " +
                                 Quote(dir.Path()) + " --screen 800x600 --clock 2026-03-02T09:00:00",
                             "APPDATA=" + Quote(dir / "appdata"));
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.Of("dump").size(), 1u);
    const auto dumps = run.Of("dump");
    const host::JsonValue& form = dumps[0].Find("controls")->items.at(0);
    EXPECT_EQ(form.Find("width")->Int(), 800);
    EXPECT_EQ(form.Find("height")->Int(), 600);
    ASSERT_EQ(run.Of("results").size(), 1u);
    // Days counted from 30 December 1899: 1 January 2026 is 46023, 2 March is 60 days later, and 9
    // hours are 9/24 = 0.375. The comparison allows a few units in the last place, so a start even
    // a millisecond later would fail: the clock must still stand at the given time when the
    // training starts.
    EXPECT_DOUBLE_EQ(run.Of("results")[0].Find("StartTime")->number, 46083.375);  // 2 March 2026, 09:00

    // A size without its height, a day that does not exist, and a headless run without a script.
    // Each has to be answered with the usage text.
    for (const char* bad : {"--screen 800", "--clock 2026-02-30T09:00:00", "--headless"}) {
        const auto refused = RunHost(bad);
        EXPECT_NE(refused.status, 0) << bad;
        EXPECT_NE(refused.errors.find("usage"), std::string::npos) << bad;
    }
}

TEST_F(ScriptedMode, ALineThatCannotBeCarriedOutEndsTheRunWithStatus2)
{
    // `line` may hold several script lines, of which the last is the one meant to fail; `why` is a
    // piece of the error text, so that a failure for another reason does not pass.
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
        // Out of place: the form keeps its last task after a training, on no screen.
        {"answer correct", "no task"},
        {"show 1 1\nuntil-state 0 30\nkey ESC\nwait 30\nanswer correct", "no task"},
    };
    for (const auto& c : cases) {
        // init goes first because a setting used before it is an error of its own, which would
        // hide the one under test. The info at the end is a probe: its event would show that the
        // run went on.
        const auto run = Run(std::string("init\n") + c.line + "\ninfo\n");
        EXPECT_EQ(run.status, 2) << c.line;
        const auto errors = run.Of("error");
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_NE(errors[0].Find("text")->text.find(c.why), std::string::npos) << errors[0].Find("text")->text;
        EXPECT_TRUE(run.Of("info").empty()) << "a line after the failing one ran: " << c.line;
    }
}

TEST_F(ScriptedMode, AScriptWrittenOnWindowsRunsAsWritten)
{
    // A byte-order mark, CR LF line ends, blanks and tabs after a command's
    // last word. A value is the rest of the line, blanks and all, up to the CR.
    const auto run = Run(
        "\xEF\xBB\xBFinfo \r\n"
        "init\t\r\n"
        "set CkPoziom 1\r\n"
        "set UDPoziom 4\r\n"
        "set CBSzybkosc 0\r\n"
        "get EPoziom \r\n"
        " \r\n"
        "# note \r\n");
    EXPECT_EQ(run.status, 0) << (run.lines.empty() ? "" : run.lines.back());
    EXPECT_TRUE(run.Of("error").empty());
    // info stands directly behind the byte-order mark, so it is recognised only if the mark is
    // skipped.
    EXPECT_EQ(run.Of("info").size(), 1u);
    EXPECT_EQ(run.Of("set").size(), 3u);
    ASSERT_EQ(run.Of("get").size(), 1u);
    // Set through UDPoziom and read through the edit. The blank behind `get EPoziom` must not
    // become part of the control's name.
    EXPECT_EQ(run.Of("get")[0].Find("value")->text, "4");
}

TEST_F(ScriptedMode, TheOutputStaysUtf8WhenTheScriptIsNot)
{
    // "żółw" in code page 1250, as a Windows editor may save it.
    const auto run = Run("frobnicate \xBF\xF3\xB3w\n");
    // An unknown command serves here because its error repeats the whole line, which carries the
    // script's bytes into the output.
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.Of("error").size(), 1u);
    // Each broken sequence is shown as one U+FFFD: the stray continuation
    // byte, then the lead byte with the continuation byte that follows it.
    EXPECT_EQ(run.Of("error")[0].Find("text")->text, "cannot carry out \"frobnicate \uFFFD\uFFFDw\"");
}

TEST_F(ScriptedMode, OutsideATrainingOrWhileItClosesNoScreenStateIsReached)
{
    // Before the show, while "KONIEC TRENINGU" closes the form (the screen
    // sets state 0 on its way out) and after the close, neither until-state
    // nor dump sees a screen state.
    const auto run = Run(
        "init\n"
        "until-state 0 1\n"
        "dump\n"
        "show 1 1\n"
        "until-state 0 30\n"
        "key ESC\n"
        "until-state 0 30\n"
        "dump\n"
        "wait 30\n"
        "until-state 0 1\n"
        "dump\n");
    // A wait that runs out is told as `reached` false and is no failure, so the lines after it
    // still run and the status stays 0.
    ASSERT_EQ(run.status, 0);
    const auto states = run.Of("until-state");
    ASSERT_EQ(states.size(), 4u);
    EXPECT_FALSE(states[0].Find("reached")->boolean);
    EXPECT_EQ(states[0].Find("state")->type, host::JsonValue::Type::Null);
    EXPECT_TRUE(states[1].Find("reached")->boolean);
    // Entry 2 is the wait while the form closes, entry 3 the one after it has closed. Entry 1,
    // inside the training, is the only one that reaches its state.
    for (size_t i : {2u, 3u}) {
        EXPECT_FALSE(states[i].Find("reached")->boolean) << i;
        EXPECT_EQ(states[i].Find("state")->type, host::JsonValue::Type::Null) << i;
    }
    ASSERT_EQ(run.Of("results").size(), 1u);
    const auto dumps = run.Of("dump");
    ASSERT_EQ(dumps.size(), 3u);
    // None of the three dumps falls inside a running training. `state` is present but null, `task`
    // is left out altogether, and the controls are listed all the same.
    for (const host::JsonValue& dump : dumps) {
        EXPECT_EQ(dump.Find("state")->type, host::JsonValue::Type::Null);
        EXPECT_EQ(dump.Find("task"), nullptr);
        EXPECT_NE(dump.Find("controls"), nullptr);
    }
}

TEST_F(ScriptedMode, ATaskJudgedBeforeEscCounts)
{
    // The wait between ENTER and ESC gives the answer time to be judged. UsrBreak is then 1
    // although the task counts, so a training the user breaks off keeps what was done before.
    const auto run = Run(
        "init\n"
        "show 0 0\n"
        "until-state 0 30\n"
        "answer correct\n"
        "key ENTER\n"
        "wait 4\n"
        "key ESC\n"
        "wait 20\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Find("Total")->Int(), 1);
    EXPECT_EQ(results[0].Find("Correct")->Int(), 1);
    EXPECT_EQ(results[0].Find("UsrBreak")->Int(), 1);
}

TEST_F(ScriptedMode, AScriptThatCannotBeReadIsAnError)
{
    // A missing file fails on opening, whereas Linux lets a folder be opened for reading and fails
    // only at the read. Both must end with status 1, not the 2 of a script line that fails.
    platform::CreateFolder(dir / "folder");
    for (const std::string& path : {dir / "missing.txt", dir / "folder"}) {
        const auto run = RunHost("--headless --script " + Quote(path), "APPDATA=" + Quote(dir / "appdata"));
        EXPECT_EQ(run.status, 1) << path;
        ASSERT_EQ(run.Of("error").size(), 1u) << path;
        EXPECT_NE(run.Of("error")[0].Find("text")->text.find("cannot read"), std::string::npos);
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
    // init's -1 is told as a result and does not end the script, so show and finalize still run
    // and the status is 0.
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.Of("init").size(), 1u);
    EXPECT_EQ(run.Of("init")[0].Find("result")->Int(), -1);
    // Shown anyway, the exercise form closes at once.
    ASSERT_EQ(run.Of("show").size(), 1u);
}

TEST_F(ScriptedMode, AModuleWithoutTheEntryPointsIsNamedInTheError)
{
    std::ofstream(dir / "script.txt") << "info\n";
    // A real shared library, so it is the lookup of the entry points that fails, and the error has
    // to name the one not found.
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
    // Run would set APPDATA, so the command is built here. `-u APPDATA` removes the variable even
    // when the tests themselves were started with one.
    auto run = RunHost(args, "-u APPDATA XDG_DATA_HOME=" + Quote(dir / "xdg"));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(platform::FolderExists(dir / "xdg/Velmor/Tarnilo"));

    // A set APPDATA is left as it is.
    run = RunHost(args, "APPDATA=" + Quote(dir / "own") + " XDG_DATA_HOME=" + Quote(dir / "xdg2"));
    EXPECT_EQ(run.status, 0);
    // The second run gets a data folder of its own, xdg2, since the first run has already filled
    // xdg and a check there would prove nothing.
    EXPECT_FALSE(platform::FolderExists(dir / "xdg2/Velmor"));
}

TEST_F(ScriptedMode, AScreenshotReplacesOnlyAnEarlierScreenshot)
{
    std::ofstream(dir / "store.sqlite") << "400 trainings";
    // The order matters: the first screenshot creates the file, the second replaces it, and the
    // third is refused and ends the run. A single error that speaks of a PNG file therefore also
    // shows that replacing the earlier screenshot worked.
    const auto run = Run(
        "init\n"
        "screenshot " +
        dir / "shot.png" +
        "\n"
        "screenshot " +
        dir / "shot.png" +
        "\n"
        "screenshot " +
        dir / "store.sqlite" + "\n");
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(run.Of("error").size(), 1u);
    EXPECT_NE(run.Of("error")[0].Find("text")->text.find("not a PNG file"), std::string::npos);
    const auto store = platform::ReadWholeFile(dir / "store.sqlite");
    ASSERT_TRUE(store);
    EXPECT_EQ(std::string(store->begin(), store->end()), "400 trainings");
    const auto shot = platform::ReadWholeFile(dir / "shot.png");
    // A PNG file starts with an 8-byte signature whose bytes 1 to 3 spell PNG. The size check also
    // keeps the iterators below within the data.
    ASSERT_TRUE(shot && shot->size() > 8);
    EXPECT_EQ(std::string(shot->begin() + 1, shot->begin() + 4), "PNG");
    // Written through a temporary file, none of which is left behind.
    for (const auto& name : {".shot.png.", ".store.sqlite."})
        EXPECT_TRUE(platform::FindFiles(dir.Path(), std::string(name) + "*").empty()) << name;
}

}  // namespace
