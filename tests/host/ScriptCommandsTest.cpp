// The scripted mode's command table: the README's table of commands is the
// table the runner carries out, row by row, so the two cannot drift apart;
// and each row's check of its words takes the lines its usage shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script/ScriptRunner.h"

namespace {

/// The rows of the README's scripted-mode command table.
std::vector<std::string> ReadmeCommandRows()
{
    std::ifstream in(std::string(TARNILO_SOURCE_DIR) + "/README.md");
    std::vector<std::string> rows;
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (line == "| command | effect |") {
            inTable = true;
            std::getline(in, line);  // the separator row
            continue;
        }
        if (inTable && line.rfind("|", 0) != 0) break;
        if (inTable) rows.push_back(line);
    }
    return rows;
}

TEST(ScriptCommands, TheReadmeTableIsTheRunnersTable)
{
    std::string expected;
    for (const host::ScriptCommand& c : host::ScriptRunner::Commands()) {
        expected += "| " + c.usage + " | " + c.help + " |\n";
    }
    std::string readme;
    for (const std::string& row : ReadmeCommandRows()) readme += row + "\n";
    EXPECT_EQ(readme, expected) << "the README's table of commands should read:\n" << expected;
}

TEST(ScriptCommands, EveryCommandIsNamedOnceAndTakesItsUsage)
{
    const auto words = [](const std::string& line) {
        std::string plain = line;
        plain.erase(std::remove_if(plain.begin(), plain.end(), [](char ch) { return ch == '[' || ch == ']'; }),
                    plain.end());
        std::istringstream in(plain);
        std::vector<std::string> w;
        for (std::string s; in >> s;) w.push_back(s);
        return w;
    };
    std::vector<std::string> seen;
    for (const host::ScriptCommand& c : host::ScriptRunner::Commands()) {
        for (const std::string& name : c.names) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 0) << name;
            seen.push_back(name);
        }
        // Each usage between backticks is a line the row takes, with its
        // optional words written out.
        for (size_t at = c.usage.find('`'); at != std::string::npos; at = c.usage.find('`', at + 1)) {
            const size_t end = c.usage.find('`', at + 1);
            ASSERT_NE(end, std::string::npos) << c.usage;
            const auto w = words(c.usage.substr(at + 1, end - at - 1));
            EXPECT_TRUE(c.fits(w)) << c.usage;
            at = end;
        }
    }
}

}  // namespace
