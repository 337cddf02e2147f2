// The program as a user starts it: its version, and the window without a
// display, which ends with a message saying what to do instead of running
// on unseen.
#include <gtest/gtest.h>

#include "HostProcess.h"
#include "support/TempDir.h"
#include "tarnilo/Version.h"

using hosttest::Quote;
using hosttest::RunHost;

namespace {

TEST(ProgramStart, VersionIsTheProjectsOwn)
{
    const auto run = RunHost("--version");
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0], std::string("tarnilo-host ") + tarnilo::kVersion);
}

TEST(ProgramStart, WithoutADisplayTheWindowSaysSoAndEndsWithStatusOne)
{
    testsupport::TempDir dir;
    const auto run = RunHost("--data " + Quote(dir / "data"),
                             "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER APPDATA=" + Quote(dir / "appdata"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("no display found: run it on a desktop, or use --headless --script FILE"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(run.errors.find("\"offscreen\""), std::string::npos) << run.errors;
}

}  // namespace
