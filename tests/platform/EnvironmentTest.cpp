// The environment: variables set, empty and missing; the program's own path
// and the folder part of a path.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Environment.h"
#include "platform/Files.h"

namespace {

using namespace platform;

// Checks that environment variables keep "missing" and "empty" apart, and that paths are split at
// the last slash. The variable is removed before and after its test, so neither an inherited value
// nor a leftover one matters.
TEST(Environment, TellsAMissingVariableFromAnEmptyOne)
{
    const char* name = "TARNILO_PLATFORM_TEST_VARIABLE";
    unsetenv(name);
    EXPECT_FALSE(GetEnv(name).has_value());
    ASSERT_TRUE(SetEnv(name, ""));
    EXPECT_EQ(GetEnv(name), std::optional<std::string>(""));
    ASSERT_TRUE(SetEnv(name, "C:\\Users\\A\\AppData\\Roaming"));
    EXPECT_EQ(GetEnv(name), std::optional<std::string>("C:\\Users\\A\\AppData\\Roaming"));
    unsetenv(name);

    // An equals sign separates name from value in the environment, so a name can neither contain
    // one nor be empty.
    EXPECT_FALSE(SetEnv("", "x"));
    EXPECT_FALSE(SetEnv("A=B", "x"));
}

TEST(Environment, ExecutablePathIsThisTestProgram)
{
    const std::string path = ExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(FileExists(path));
    EXPECT_NE(path.find("platform_tests"), std::string::npos) << path;
    EXPECT_TRUE(FolderExists(FolderOf(path)));
}

TEST(Environment, FolderOf)
{
    EXPECT_EQ(FolderOf("/opt/tarnilo/bin/host"), "/opt/tarnilo/bin");
    EXPECT_EQ(FolderOf("/host"), "/");
    // No slash gives an empty folder, whereas "/host" keeps the root's slash.
    EXPECT_EQ(FolderOf("host"), "");
    EXPECT_EQ(FolderOf("a/b/"), "a/b");
}

}  // namespace
