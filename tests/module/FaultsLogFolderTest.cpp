// Faults of the log folder at InitializeScriptForms, through the exported
// functions: the folders missing, read-only, a file in the place of a folder,
// a folder in the place of the day's file. The log fails silently in every
// case: the module initialises, shows no message and touches nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FaultsHost.h"
#include "log/Log.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;
using faults::ListTree;

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

class LogFolderFaults : public faults::ModuleFaults {
protected:
    std::string DayFile() const { return Log(*host.app).DayFile(); }
};

TEST_F(LogFolderFaults, HealthyFolderGetsTheLoadingLines)
{
    // The other cases only mean something if the log is written here.
    WriteGoodArchive();
    fs::create_directories(TarniloFolder());
    ASSERT_EQ(Init(), 0);
    const auto written = platform::ReadWholeFile(DayFile());
    ASSERT_TRUE(written.has_value());
    EXPECT_FALSE(written->empty());
    EXPECT_TRUE(host.boxes().Boxes().empty());
}

TEST_F(LogFolderFaults, MissingMakerFolderCreatesNothing)
{
    WriteGoodArchive();
    fs::create_directories(appData);
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(ListTree(appData), "");
    EXPECT_TRUE(host.boxes().Boxes().empty());
    FinalizeAndExpectNothingLeft();
}

TEST_F(LogFolderFaults, FileInPlaceOfAFolderIsLeftAlone)
{
    struct Case {
        const char* what;
        std::string file;  // where a folder should be
    };
    const std::vector<Case> cases = {
        {"maker folder", appData + "/Velmor"},
        {"log root", TarniloFolder() + "/Log"},
        {"module log folder", ModuleLogFolder()},
    };
    WriteGoodArchive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(appData);
        const std::string& file = c.file;
        fs::create_directories(fs::path(file).parent_path());
        ASSERT_TRUE(platform::WriteWholeFile(file, Bytes("not a folder")));
        const std::string before = ListTree(appData);

        ASSERT_EQ(Init(), 0);
        EXPECT_EQ(platform::ReadWholeFile(file), Bytes("not a folder"));
        EXPECT_EQ(ListTree(appData), before);
        EXPECT_TRUE(host.boxes().Boxes().empty());
        FinalizeAndExpectNothingLeft();
    }
}

TEST_F(LogFolderFaults, FolderInPlaceOfTheDayFileIsNeitherWrittenNorRemoved)
{
    WriteGoodArchive();
    // An old, empty folder named like a log file: the removal of old files
    // must pass it by, and the lines of the day are dropped.
    fs::create_directories(DayFile());
    const auto old = fs::last_write_time(DayFile()) - std::chrono::hours(24 * 200);
    fs::last_write_time(DayFile(), old);

    ASSERT_EQ(Init(), 0);
    EXPECT_TRUE(fs::is_directory(DayFile()));
    EXPECT_TRUE(fs::is_empty(DayFile()));
    EXPECT_TRUE(host.boxes().Boxes().empty());
    FinalizeAndExpectNothingLeft();
}

TEST_F(LogFolderFaults, ReadOnlyFoldersAreNotWritten)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "runs as root, which writes into read-only folders; the fault is covered by a file in "
                        "place of the folder";
    WriteGoodArchive();
    struct Case {
        const char* what;
        std::string folder;  // made read-only
    };
    const std::vector<Case> cases = {{"product folder", TarniloFolder()}, {"module log folder", ModuleLogFolder()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(appData);
        fs::create_directories(c.folder);
        const std::string before = ListTree(appData);
        ASSERT_EQ(::chmod(c.folder.c_str(), 0555), 0);

        EXPECT_EQ(Init(), 0);
        EXPECT_EQ(ListTree(appData), before);
        EXPECT_TRUE(host.boxes().Boxes().empty());
        FinalizeAndExpectNothingLeft();
        ::chmod(c.folder.c_str(), 0755);  // so that the folder can be removed
    }
}

}  // namespace
