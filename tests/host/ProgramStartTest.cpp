// The program as a user starts it: its version, the window without a
// display, which ends with a message saying what to do instead of running
// on unseen, and an installation without the server store's library.
#include <gtest/gtest.h>

#include <filesystem>

#include "HostProcess.h"
#include "results/SqliteResultsStore.h"
#include "support/TempDir.h"
#include "tarnilo/Version.h"

using hosttest::Quote;
using hosttest::RunHost;
using hosttest::RunProgram;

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

TEST(ProgramStart, WithoutTheServerStoresLibraryALocalStoreWorksAndAServerIsAnIncompleteInstallation)
{
    // The program folder copied without the server store's library: libpq
    // is needed only for a server store.
    testsupport::TempDir dir;
    const std::string program = hosttest::CopyProgramWithout(dir / "program", "libtarnilo-pgstore.so");
    {
        host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
        ASSERT_TRUE(store.Open()) << store.LastError();
        ASSERT_TRUE(store.AddPatient("Anna Żak"));
    }

    const auto local = RunProgram(program,
                                  "--export-csv " + Quote(dir / "local.csv") + " --data " + Quote(dir / "data"));
    EXPECT_EQ(local.status, 0) << local.errors;
    EXPECT_TRUE(std::filesystem::exists(dir / "local.csv"));

    const auto server = RunProgram(program, "--export-csv " + Quote(dir / "server.csv") +
                                                " --store 'host=127.0.0.1 port=1 dbname=tarnilo' --data " +
                                                Quote(dir / "data"));
    EXPECT_NE(server.status, 0);
    EXPECT_NE(server.errors.find("the server store's library could not be loaded"), std::string::npos) << server.errors;
    EXPECT_NE(server.errors.find("libtarnilo-pgstore.so"), std::string::npos) << server.errors;
    EXPECT_NE(server.errors.find("installation is incomplete"), std::string::npos) << server.errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "server.csv"));
}

}  // namespace
