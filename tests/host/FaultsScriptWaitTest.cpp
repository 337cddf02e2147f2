// Waits in the scripted mode that the virtual clock cannot hold: a wait or an
// until-state limit beyond 1000 days is refused as a bad line (it used to run
// the clock's millisecond count past its range), while long waits within it
// still run.
#include <gtest/gtest.h>

#include <fstream>

#include "HostProcess.h"
#include "support/TempDir.h"

namespace {

hosttest::HostRun RunScript(const testsupport::TempDir& dir, const std::string& script)
{
    std::ofstream(dir / "script.txt") << script;
    return hosttest::RunHost("--headless --script " + hosttest::Quote(dir / "script.txt") + " --program-dir " +
                                 hosttest::Quote(dir.Path()) + " --clock 2026-03-02T09:00:00",
                             "APPDATA=" + hosttest::Quote(dir / "appdata"));
}

TEST(ScriptWaitLimits, WaitsBeyondTheClockAreRefused)
{
    testsupport::TempDir dir;
    for (const char* line :
         {"wait 9000000000000000", "wait 1e300", "wait 86400000.5", "until-state 0 9e15", "until-state 0 1e300"}) {
        SCOPED_TRACE(line);
        const auto run = RunScript(dir, std::string("info\n") + line + "\ninfo\n");
        EXPECT_EQ(run.status, 2) << run.errors;
        EXPECT_EQ(run.Of("error").size(), 1u);
        EXPECT_EQ(run.Of("info").size(), 1u);  // nothing after the refused line
    }
}

TEST(ScriptWaitLimits, LongWaitsWithinTheLimitRun)
{
    testsupport::TempDir dir;
    const auto run = RunScript(dir, "wait 86400000\nwait 86400000\nuntil-state 0 86400000\ninfo\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.Of("error").empty());
    ASSERT_EQ(run.Of("until-state").size(), 1u);
    EXPECT_FALSE(run.Of("until-state")[0].Find("reached")->boolean);
    EXPECT_EQ(run.Of("info").size(), 1u);
}

}  // namespace
