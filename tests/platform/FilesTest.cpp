// Files and folders: one-level folder creation, listing by pattern with the
// last-write time, deletion, appending lines with CR LF, whole-file reads and
// writes, and the failures each reports.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using namespace platform;
using testsupport::TempDir;

// Runs the file helpers against real files and checks both the results and how failures are told:
// by false, an empty optional or an empty list. Each test that touches the disc makes its own
// TempDir, so names can repeat between tests. Setup uses the same WriteWholeFile and CreateFolder
// that other tests here check, so a fault in those shows up in several places. Content turns a
// failed read into a marker text, which keeps it from passing for an empty file.
std::string Content(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<unreadable>");
}

// ASSERT_TRUE needs a function returning void and leaves only Touch, so the calling test carries
// on after a failure. A file already there is emptied.
void Touch(const std::string& path)
{
    ASSERT_TRUE(WriteWholeFile(path, {}));
}

std::vector<std::string> Names(const std::vector<FoundFile>& found)
{
    std::vector<std::string> names;
    for (const FoundFile& f : found) {
        names.push_back(f.name);
    }
    // Sorting frees the comparisons from the order in which FindFiles lists the entries.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, MatchesStarAndQuestionMark)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A star may stand for nothing, a question mark for exactly one character, and case matters.
    // In "a*b*c" against "axxbyyc" the stars take "xx" and "yy"; "axxbyy" fails because nothing is
    // left for the "c". "*.*" insists on a dot.
    const Case cases[] = {
        {"*.log", "03-14-11.log", true},
        {"*.log", ".log", true},
        {"*.log", "a.log.bak", false},
        {"*.log", "a.LOG", false},
        {"*", "", true},
        {"*", "anything", true},
        {"?.log", "a.log", true},
        {"?.log", "ab.log", false},
        {"?.log", ".log", false},
        {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},
        {"*a*", "bab", true},
        {"**x", "x", true},
        {"*.*", "noext", false},
        {"exact", "exact", true},
        {"exact", "exactly", false},
        {"", "", true},
        {"", "a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
    }
}

TEST(Files, JoinPath)
{
    EXPECT_EQ(JoinPath("a", "b"), "a/b");
    EXPECT_EQ(JoinPath("a/", "b"), "a/b");
    // A second part with a leading slash is still appended, not taken as an absolute path that
    // replaces the first.
    EXPECT_EQ(JoinPath("a", "/b"), "a/b");
    EXPECT_EQ(JoinPath("", "b"), "b");
    EXPECT_EQ(JoinPath("/", "b"), "/b");
}

TEST(Files, CreatesOneFolderLevelOnly)
{
    TempDir dir;
    const std::string log = dir / "Log";
    EXPECT_TRUE(CreateFolder(log));
    EXPECT_TRUE(FolderExists(log));
    EXPECT_TRUE(CreateFolder(log));  // already there
    EXPECT_FALSE(FileExists(log));

    // Two levels are missing here, so the call must fail and leave not even the upper one behind.
    EXPECT_FALSE(CreateFolder(dir / "Velmor/Tarnilo"));
    EXPECT_FALSE(FolderExists(dir / "Velmor"));

    Touch(dir / "file");
    EXPECT_FALSE(CreateFolder(dir / "file"));
    EXPECT_FALSE(CreateFolder(""));
}

TEST(Files, FindsRegularFilesByPatternWithTheirLastWrite)
{
    TempDir dir;
    Touch(dir / "03-14-11.log");
    Touch(dir / "old.log");
    Touch(dir / "notes.txt");
    // The folder's name fits "*.log" too, so the listing has to look at the kind of entry and not
    // just at its name.
    ASSERT_TRUE(CreateFolder(dir / "folder.log"));

    // 1 December 2025, 08:30:15.250 local time.
    tm local{};
    // Years count from 1900 and months from 0, so 125 and 11 mean December 2025.
    local.tm_year = 125;
    local.tm_mon = 11;
    local.tm_mday = 1;
    local.tm_hour = 8;
    local.tm_min = 30;
    local.tm_sec = 15;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    // The order is access time, then last write; 250000000 nanoseconds are the 250 ms expected
    // below.
    const timespec times[2] = {{mktime(&local), 250000000}, {mktime(&local), 250000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / "old.log").c_str(), times, 0), 0);

    const std::vector<FoundFile> found = FindFiles(dir.Path(), "*.log");
    EXPECT_EQ(Names(found), (std::vector<std::string>{"03-14-11.log", "old.log"}));
    for (const FoundFile& f : found) {
        if (f.name == "old.log") {
            // Half a millisecond of tolerance allows for the inexact day fraction, yet a time cut
            // to whole seconds would be 250 ms off and fail.
            EXPECT_NEAR(f.lastWrite, EncodeDate(2025, 12, 1) + EncodeTime(8, 30, 15, 250), 0.5 / MsPerDay);
        } else {
            EXPECT_NEAR(f.lastWrite, RealClock().Now(), 60.0 / SecondsPerDay);
        }
    }
    EXPECT_EQ(Names(FindFiles(dir.Path(), "*")), (std::vector<std::string>{"03-14-11.log", "notes.txt", "old.log"}));
    // A missing folder gives the same empty list as a folder without matches.
    EXPECT_TRUE(FindFiles(dir / "missing", "*").empty());
}

TEST(Files, DeletesFilesButNotFolders)
{
    TempDir dir;
    Touch(dir / "a.log");
    ASSERT_TRUE(CreateFolder(dir / "sub"));
    EXPECT_TRUE(DeleteFile(dir / "a.log"));
    EXPECT_FALSE(FileExists(dir / "a.log"));
    // Deleting what is no longer there counts as a failure, not as done.
    EXPECT_FALSE(DeleteFile(dir / "a.log"));
    EXPECT_FALSE(DeleteFile(dir / "sub"));
    EXPECT_TRUE(FolderExists(dir / "sub"));
}

TEST(Files, AppendsLinesWithCarriageReturnAndLineFeed)
{
    TempDir dir;
    const std::string path = dir / "day.log";
    EXPECT_TRUE(AppendLine(path, "10:15:30 > first"));
    // Any bytes go as they are: CP1250 letters, a zero, a line feed.
    const std::string bytes = std::string("\xB9\xE6") + '\0' + "z\nsecond";
    EXPECT_TRUE(AppendLine(path, bytes));
    EXPECT_TRUE(AppendLine(path, ""));
    // The zero in the middle shows that the length of the string counts and not a terminator. The
    // inner line feed gets no carriage return, and the empty line adds just CR LF.
    EXPECT_EQ(Content(path), "10:15:30 > first\r\n" + bytes + "\r\n\r\n");
}

TEST(Files, AppendFailsWhenTheFileCannotBeOpened)
{
    TempDir dir;
    ASSERT_TRUE(CreateFolder(dir / "day.log"));
    Touch(dir / "plain");
    EXPECT_FALSE(AppendLine(dir / "day.log", "x"));          // a folder in its place
    EXPECT_FALSE(AppendLine(dir / "missing/day.log", "x"));  // no folder
    EXPECT_FALSE(AppendLine(dir / "plain/day.log", "x"));    // a file for a folder

    if (geteuid() != 0) {  // rights do not stop the superuser
        const std::string locked = dir / "locked.log";
        Touch(locked);
        ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
        EXPECT_FALSE(AppendLine(locked, "x"));
        EXPECT_EQ(Content(locked), "");
    }
}

TEST(Files, ReadsAndWritesWholeFiles)
{
    TempDir dir;
    const std::string path = dir / "data.bin";
    std::vector<uint8_t> bytes(200000);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // As 7 is odd, i * 7 runs through all 256 byte values before repeating, so zeros, CR and
        // LF are among the bytes that must survive.
        bytes[i] = static_cast<uint8_t>(i * 7);
    }
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    EXPECT_EQ(ReadWholeFile(path), bytes);
    EXPECT_TRUE(WriteWholeFile(path, {1, 2}));  // replaces, shorter
    EXPECT_EQ(ReadWholeFile(path), (std::vector<uint8_t>{1, 2}));
    EXPECT_TRUE(WriteWholeFile(path, {}));
    // An empty file reads as a vector without elements, which differs from the empty optional of a
    // missing file.
    EXPECT_EQ(ReadWholeFile(path), std::vector<uint8_t>{});

    EXPECT_FALSE(ReadWholeFile(dir / "missing").has_value());
    // On Linux a folder can be opened for reading and only the read itself fails, so that error
    // has to be noticed as well.
    EXPECT_FALSE(ReadWholeFile(dir.Path()).has_value());
    EXPECT_FALSE(WriteWholeFile(dir.Path(), {1}));
    EXPECT_FALSE(WriteWholeFile(dir / "missing/x", {1}));
}

}  // namespace
