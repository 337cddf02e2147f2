// SIGTERM, SIGINT and SIGHUP in the scripted mode: a run waiting for its
// next line (a named pipe whose writer is silent) in the middle of a
// training ends: the training ends as Esc ends it (the answer already
// judged counts, the break is the user's), its result is stored before the
// exit, and the exit status is 0. A run that is not waiting ends after the
// line in hand the same way.
#include <gtest/gtest.h>

#include <fstream>

#include "HostProcess.h"
#include "support/TempDir.h"

namespace {

using hosttest::Quote;

class QuitSignals : public ::testing::Test {
protected:
    void SetUp() override { hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n"); }

    /// The host reads `lines` from a named pipe that stays open; once the
    /// event `waitFor` is out, the signal; its events, then an "exit" event
    /// with its status.
    hosttest::HostRun RunAndSignal(const std::string& signal, const std::string& lines, const std::string& waitFor)
    {
        std::ofstream(dir / "run.sh")
            << "set -u\n"
               "cd \"$1\"; rm -f script; mkfifo script\n"
               "APPDATA=\"$1/appdata\" \"$2\" --headless --script script --program-dir \"$1\" "
               "--clock 2026-03-02T09:00:00 --data \"$1/data\" --patient Anna >out.txt 2>err.txt &\n"
               "host=$!\n"
               "exec 3>script\n"
               "printf '%s' \"$3\" >&3\n"
               // Waits for the event as the host writes it (tail follows the
               // file on its changes), at most 60 s.
               "exec 4< <(exec timeout 60 tail -n +1 -f out.txt); follower=$!\n"
               "grep -q -m 1 \"\\\"event\\\":\\\"$4\\\"\" <&4\n"
               "kill $follower 2>/dev/null; exec 4<&-\n"
               "kill -\"$5\" $host\n"
               "wait $host; status=$?\n"
               "exec 3>&-\n"
               "cat out.txt; cat err.txt >&2\n"
               "echo \"{\\\"event\\\":\\\"exit\\\",\\\"status\\\":$status}\"\n";
        return hosttest::RunProgram("bash", Quote(dir / "run.sh") + " " + Quote(dir.Path()) + " " +
                                                Quote(hosttest::HostProgram()) + " " + Quote(lines) + " " +
                                                Quote(waitFor) + " " + signal);
    }

    testsupport::TempDir dir;
};

TEST_F(QuitSignals, ATrainingUnderWayEndsAsEscEndsItAndItsResultIsStored)
{
    for (const std::string signal : {"TERM", "INT", "HUP"}) {
        SCOPED_TRACE(signal);
        const auto run = RunAndSignal(
            signal, "init\nshow 1 1\nuntil-state 0 30\nanswer correct\nkey ENTER\nuntil-state 2 10\ndump\n", "dump");
        ASSERT_EQ(run.Of("exit").size(), 1u) << run.errors;
        EXPECT_EQ(run.Of("exit")[0].Find("status")->number, 0) << run.errors;
        EXPECT_EQ(run.Of("quit").size(), 1u);
        const auto results = run.Of("results");
        ASSERT_EQ(results.size(), 1u) << run.errors << ::testing::PrintToString(run.lines);
        EXPECT_TRUE(results[0].Find("stored")->boolean);
        EXPECT_EQ(results[0].Find("UsrBreak")->number, 1) << "ended as by Esc";
        EXPECT_EQ(results[0].Find("Correct")->number, 1) << "the answer judged counts";
        EXPECT_EQ(run.Of("show").size(), 1u) << "the training ended before the exit";
    }
}

TEST_F(QuitSignals, AnIdleRunEndsWithItsOwnStatus)
{
    const auto run = RunAndSignal("TERM", "init\ninfo\n", "info");
    ASSERT_EQ(run.Of("exit").size(), 1u) << run.errors;
    EXPECT_EQ(run.Of("exit")[0].Find("status")->number, 0) << run.errors;
    EXPECT_TRUE(run.Of("results").empty());
}

}  // namespace
