// APPDATA set to nonsense at InitializeScriptForms, through the exported
// functions: very long, relative, odd characters, pointing at a file, empty.
// The module initialises and shows nothing whatever the value; the log lands
// where the value leads when that folder exists, and nowhere otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FaultsHost.h"
#include "log/Log.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;
using faults::ListTree;

class AppDataFaults : public faults::ModuleFaults {
protected:
    void SetUp() override
    {
        ModuleFaults::SetUp();
        // Relative values are taken from the working folder: make it ours.
        savedCwd = fs::current_path();
        fs::current_path(dir.Path());
        WriteGoodArchive();
    }
    void TearDown() override
    {
        fs::current_path(savedCwd);
        ModuleFaults::TearDown();
    }

    /// Initialises with APPDATA set to `value` and finalises again.
    void InitWith(const std::string& value)
    {
        platform::SetEnv("APPDATA", value);
        EXPECT_EQ(Init(), 0);
        EXPECT_TRUE(host.boxes().Boxes().empty());
        FinalizeAndExpectNothingLeft();
    }

    fs::path savedCwd;
};

TEST_F(AppDataFaults, ValuesThatLeadNowhereWriteNothing)
{
    platform::WriteWholeFile(dir / "a-file", {'x'});
    const std::vector<std::string> values = {
        std::string(5000, 'a'),  // a name far longer than a file name may be
        std::string(300, 'b') + "/" + std::string(2000, 'c'),
        "relative/appdata",
        ".",
        "..",
        "C:\\Users\\A\\AppData\\Roaming",  // a Windows path is one odd name here
        "*?<>|\"",
        "line\nfeed\ttab",
        "\xB3\xF3"
        "d\xBC",         // CP1250 letters
        "\xFF\xFE\x80",  // no valid UTF-8
        " ",
        dir / "a-file",  // a file, not a folder
        dir / "a-file/below",
        "/proc/self/no-such",
    };
    const std::string before = ListTree(dir.Path());
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 60));
        InitWith(value);
        EXPECT_EQ(ListTree(dir.Path()), before);
    }
    EXPECT_EQ(platform::ReadWholeFile(dir / "a-file"), std::vector<uint8_t>{'x'});
}

TEST_F(AppDataFaults, OddButExistingFoldersGetTheLog)
{
    const std::vector<std::string> names = {"with space",
                                            "\xB3\xF3"
                                            "d\xBC",
                                            "line\nfeed", "*?", "-"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        for (const std::string& value : {dir / name, name}) {  // absolute and relative
            fs::remove_all(dir / name);
            fs::create_directories(dir / name + "/Velmor/Tarnilo");
            platform::SetEnv("APPDATA", value);
            const std::string dayFile = Log(*host.app).DayFile();
            InitWith(value);
            const auto written = platform::ReadWholeFile(dayFile);
            ASSERT_TRUE(written.has_value()) << dayFile;
            EXPECT_FALSE(written->empty());
        }
    }
}

TEST_F(AppDataFaults, EmptyValueLogsBesideTheHostProgram)
{
    InitWith("");
    EXPECT_TRUE(platform::FolderExists(dir / "Log/kel_Brevanto"));
    EXPECT_FALSE(platform::FindFiles(dir / "Log/kel_Brevanto", "*.log").empty());
}

}  // namespace
