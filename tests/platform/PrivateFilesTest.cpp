// Private files and folders: new ones get 0600 and 0700 under the usual
// umask 022 and keep a stricter umask's bits; what is there already loses
// the group's and others' rights only when it is a file or folder of ours,
// and tells the mode it had.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "support/FileModes.h"
#include "support/TempDir.h"

namespace {

using namespace platform;
using testsupport::ModeOf;
using testsupport::TempDir;
using testsupport::UmaskFor;

TEST(PrivateFiles, NewFilesAndFoldersAreTheOwnersWhateverTheUmask)
{
    struct Case {
        mode_t umask;
        int file, folder;
    };
    // A stricter umask than private (write-protected) is kept, never loosened.
    for (const Case c : {Case{022, 0600, 0700}, Case{077, 0600, 0700}, Case{0277, 0400, 0500}}) {
        SCOPED_TRACE(c.umask);
        TempDir dir;
        UmaskFor mask(c.umask);
        const int fd = OpenPrivateFile(dir / "journal", O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "x\n", 2), 2);
        ::close(fd);
        EXPECT_EQ(ModeOf(dir / "journal"), c.file);
        EXPECT_TRUE(WritePrivateFile(dir / "export.csv", "a,b\r\n"));
        EXPECT_EQ(ModeOf(dir / "export.csv"), c.file);
        EXPECT_TRUE(AppendLine(dir / "day.log", "line"));
        EXPECT_EQ(ModeOf(dir / "day.log"), c.file);

        EXPECT_TRUE(CreatePrivateFolders(dir / "data"));
        EXPECT_EQ(ModeOf(dir / "data"), c.folder);
        EXPECT_TRUE(CreateFolder(dir / "log"));
        EXPECT_EQ(ModeOf(dir / "log"), c.folder);
    }
}

TEST(PrivateFiles, EveryMissingLevelIsMadePrivateAndTheOnesThereStay)
{
    TempDir dir;
    UmaskFor mask(022);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    EXPECT_TRUE(CreatePrivateFolders(dir / "share/tarnilo/"));
    EXPECT_EQ(ModeOf(dir / "share"), 0700);
    EXPECT_EQ(ModeOf(dir / "share/tarnilo"), 0700);
    EXPECT_EQ(ModeOf(dir.Path()), 0755);
    EXPECT_TRUE(CreatePrivateFolders(dir / "share/tarnilo"));  // there already
    ASSERT_TRUE(WriteWholeFile(dir / "file", {}));
    EXPECT_FALSE(CreatePrivateFolders(dir / "file"));
    EXPECT_FALSE(CreatePrivateFolders(dir / "file/below"));
}

TEST(PrivateFiles, WhatOthersCouldUseIsTightenedAndWhatIsStricterStays)
{
    TempDir dir;
    struct Case {
        const char* name;
        bool folder;
        mode_t before;
        int after;
    };
    const Case cases[] = {
        {"store", false, 0644, 0600},   {"backup", false, 0664, 0600}, {"read-only", false, 0444, 0400},
        {"private", false, 0600, 0600}, {"data", true, 0755, 0700},    {"shared", true, 0770, 0700},
        {"mine", true, 0700, 0700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir / c.name;
        if (c.folder) ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        else ASSERT_TRUE(WriteWholeFile(path, {'x'}));
        ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        const auto was = TightenToOwner(path);
        EXPECT_EQ(ModeOf(path), c.after);
        if (static_cast<int>(c.before) == c.after) {
            EXPECT_FALSE(was);
        } else {
            ASSERT_TRUE(was);
            EXPECT_EQ(*was, c.before);
        }
    }
    EXPECT_FALSE(TightenToOwner(dir / "missing"));
    // A file opened again for writing is tightened as it is opened.
    ASSERT_EQ(::chmod((dir / "store").c_str(), 0644), 0);
    EXPECT_TRUE(WritePrivateFile(dir / "store", "y"));
    EXPECT_EQ(ModeOf(dir / "store"), 0600);
    // Neither a device named as an export nor another user's file is touched.
    const int null = ModeOf("/dev/null");
    EXPECT_FALSE(TightenToOwner("/dev/null"));
    EXPECT_TRUE(WritePrivateFile("/dev/null", "z"));
    EXPECT_EQ(ModeOf("/dev/null"), null);
    if (::geteuid() == 0 && ::chown((dir / "backup").c_str(), 1, 1) == 0) {
        ASSERT_EQ(::chmod((dir / "backup").c_str(), 0644), 0);
        EXPECT_FALSE(TightenToOwner(dir / "backup"));
        EXPECT_EQ(ModeOf(dir / "backup"), 0644);
    }
}

}  // namespace
