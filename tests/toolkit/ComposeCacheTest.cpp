// The compose table's cache folder: made for the user alone and named in
// XCOMPOSECACHE, unless the user named one; nothing changed when it cannot
// be made.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/Environment.h"
#include "support/TempDir.h"
#include "toolkit/ComposeCache.h"

namespace {

namespace fs = std::filesystem;

class ComposeCache : public ::testing::Test {
protected:
    void SetUp() override { unsetenv("XCOMPOSECACHE"); }
    void TearDown() override { unsetenv("XCOMPOSECACHE"); }
    testsupport::TempDir dir;
};

TEST_F(ComposeCache, AFolderOfTheUsersAloneIsMadeAndNamed)
{
    const std::string folder = dir / "cache/Velmor/Tarnilo/compose";
    ASSERT_TRUE(tk::UseComposeCache(folder));
    EXPECT_EQ(platform::GetEnv("XCOMPOSECACHE").value_or(""), folder);
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    // Made already, but open to others: closed again.
    unsetenv("XCOMPOSECACHE");
    fs::permissions(folder, fs::perms::all);
    ASSERT_TRUE(tk::UseComposeCache(folder));
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(ComposeCache, TheUsersOwnChoiceStands)
{
    setenv("XCOMPOSECACHE", "/somewhere/else", 1);
    EXPECT_TRUE(tk::UseComposeCache(dir / "compose"));
    EXPECT_EQ(platform::GetEnv("XCOMPOSECACHE").value_or(""), "/somewhere/else");
    EXPECT_FALSE(fs::exists(dir / "compose"));
}

TEST_F(ComposeCache, NothingChangesWhenTheFolderCannotBeMade)
{
    std::ofstream(dir / "file") << "in the way";
    for (const std::string& folder : {dir / "file", dir / "file/compose", std::string()}) {
        EXPECT_FALSE(tk::UseComposeCache(folder)) << folder;
        EXPECT_FALSE(platform::GetEnv("XCOMPOSECACHE")) << folder;
    }
}

}  // namespace
