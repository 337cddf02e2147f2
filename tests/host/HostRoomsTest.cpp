// The host's rooms include only downwards: common at the bottom, the store
// and the module's driving above it, the report above those, the scripted
// mode and the window above that, and the run modes (the files at the top
// of apps/host) over everything. Two rooms on one floor do not include each
// other. A folder that is not in the table fails too, so a new room is
// given its floor when it is made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int>& Floors()
{
    static const std::map<std::string, int> floors = {
        {"common", 0}, {"results", 1}, {"module", 1}, {"report", 2},
        {"words", 2},  {"script", 3},  {"window", 3}, {"", 4},
    };
    return floors;
}

// The room of a path relative to apps/host ("" for the files at the top);
// nothing for a path outside the host (platform/, toolkit/, tarnilo/).
std::optional<std::string> RoomOf(const std::string& path, bool isInclude)
{
    const auto slash = path.find('/');
    if (slash == std::string::npos) return std::string();
    const std::string first = path.substr(0, slash);
    if (Floors().count(first)) return first;
    if (isInclude) return std::nullopt;
    return first;
}

// Why `file` (relative to apps/host) may not include `header`, or "".
std::string Refusal(const std::string& file, const std::string& header)
{
    const auto from = RoomOf(file, false);
    const auto to = RoomOf(header, true);
    if (!to) return "";
    if (!Floors().count(*from)) return "the folder '" + *from + "' is in no floor of this test";
    if (*from == *to) return "";
    if (Floors().at(*to) < Floors().at(*from)) return "";
    return "includes upwards or sideways";
}

TEST(HostRooms, EveryIncludeGoesDownwards)
{
    const fs::path root = fs::path(TARNILO_SOURCE_DIR) / "apps/host";
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        ++files;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string why = Refusal(file, m[1]);
            EXPECT_EQ(why, "") << file << ":" << n << " includes " << m[1];
        }
    }
    EXPECT_GT(files, 50) << "the host's sources were not found under " << root;
}

// The rule itself, so that a check that never refuses does not pass.
TEST(HostRooms, TheRuleRefusesWhatGoesUpOrSideways)
{
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"window/MainWindow.cpp", "results/ResultsStore.h", true},
        {"report/pdf/ReportPdf.cpp", "report/ReportPdf.h", true},
        {"results/StoreWorker.cpp", "platform/Clock.h", true},
        {"HostMain.cpp", "window/MainWindow.h", true},
        {"common/HistoryFormat.cpp", "window/WindowTexts.h", false},
        {"results/HistoryImport.cpp", "HostMain.h", false},
        {"module/ModuleSession.cpp", "results/ResultsStore.h", false},
        {"script/ScriptRunner.cpp", "window/MainWindow.h", false},
        {"annex/Thing.cpp", "common/Json.h", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal(c.file, c.header).empty(), c.allowed) << c.file << " -> " << c.header;
}

}  // namespace
