// The manual pages held to the programs, so that they cannot go stale: every
// option --help names is in the page and every option of the page is one
// --help names; every command of the scripted mode and of brevanto is there;
// each exit status the programs use is explained; and the pages' examples
// run as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "HostProcess.h"
#include "script/ScriptRunner.h"
#include "support/TempDir.h"

namespace {

using hosttest::Quote;

/// A page as a reader sees its words: "\-" a hyphen, font changes and
/// escapes of special characters dropped.
std::string PageText(const std::string& name)
{
    std::ifstream in(std::string(TARNILO_SOURCE_DIR) + "/data/package/" + name);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    text = std::regex_replace(text, std::regex(R"(\\f[RBIP])"), "");
    return text;
}

/// The section of a page from ".SH TITLE" to the next ".SH".
std::string Section(const std::string& page, const std::string& title)
{
    const size_t start = page.find(".SH " + title + "\n");
    if (start == std::string::npos) return {};
    const size_t end = page.find("\n.SH ", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

/// Every long option (--name) in a text.
std::set<std::string> LongOptions(const std::string& text)
{
    std::set<std::string> found;
    const std::regex option(R"((^|[^A-Za-z0-9-])(--[a-z][a-z-]*[a-z]))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[2]);
    }
    return found;
}

/// The blocks between ".nf" and ".fi" of a section, in order.
std::vector<std::string> Blocks(const std::string& section)
{
    std::vector<std::string> blocks;
    size_t at = 0;
    while ((at = section.find(".nf\n", at)) != std::string::npos) {
        const size_t end = section.find(".fi\n", at);
        blocks.push_back(section.substr(at + 4, end - at - 4));
        at = end;
    }
    return blocks;
}

std::string Brevanto()
{
    return (std::filesystem::path(hosttest::HostProgram()).parent_path() / "brevanto").string();
}

void ExpectExitStatusesExplained(const std::string& page, const std::set<int>& statuses)
{
    const std::string exits = Section(page, "EXIT STATUS");
    ASSERT_FALSE(exits.empty());
    for (const int status : statuses) {
        EXPECT_TRUE(std::regex_search(exits, std::regex("(^|[^0-9.])" + std::to_string(status) + "([^0-9]|$)")))
            << "exit status " << status << " is not explained:\n"
            << exits;
    }
}

TEST(ManPages, TheHostsPageNamesEveryOptionOfItsHelpAndNoOther)
{
    const auto help = hosttest::RunHost("--help");
    ASSERT_EQ(help.status, 0);
    std::string helpText;
    for (const std::string& line : help.lines) helpText += line + "\n";
    const std::string page = PageText("tarnilo-host.1");
    const auto inHelp = LongOptions(helpText);
    const auto inPage = LongOptions(page);
    for (const std::string& option : inHelp) EXPECT_TRUE(inPage.count(option)) << option << " is not in the page";
    for (const std::string& option : inPage) EXPECT_TRUE(inHelp.count(option)) << option << " is not in --help";
    // Each option has an entry of its own under OPTIONS.
    const std::string options = Section(page, "OPTIONS");
    for (const std::string& option : inHelp) {
        EXPECT_TRUE(options.find("\n.B " + option) != std::string::npos ||
                    options.find("\n.BI " + option) != std::string::npos)
            << option;
    }
    // Every command of the scripted mode.
    const std::string scripted = Section(page, "THE SCRIPTED MODE");
    for (const host::ScriptCommand& command : host::ScriptRunner::Commands()) {
        for (const std::string& name : command.names) {
            EXPECT_TRUE(std::regex_search(scripted, std::regex("\\n\\.B[IR]? \"?" + name + "[ \"\\n]")))
                << "the command " << name << " is not in the page";
        }
    }
    // 3: a result not stored (the scripted mode, the window), or left out of an import.
    ExpectExitStatusesExplained(page, {0, 1, 2, 3, 64});
}

TEST(ManPages, TheHostsExampleRunsAsWritten)
{
    testsupport::TempDir dir;
    // Words up to the example's level 3.
    hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\nPOZIOM\n1 miauczy kot\nPOZIOM\n1 muczy krowa\n");
    const auto blocks = Blocks(Section(PageText("tarnilo-host.1"), "EXAMPLES"));
    ASSERT_EQ(blocks.size(), 2u) << "the script and the commands";
    std::ofstream(dir / "training.txt") << blocks[0];
    std::istringstream commands(blocks[1]);
    const std::string folder = "/tmp/tarnilo";
    int ran = 0;
    for (std::string line; std::getline(commands, line);) {
        ASSERT_EQ(line.rfind("tarnilo-host ", 0), 0u) << line;
        std::string args = line.substr(std::string("tarnilo-host ").size());
        const std::string data = dir / "data";
        for (size_t at = args.find(folder); at != std::string::npos; at = args.find(folder, at + data.size())) {
            args.replace(at, folder.size(), data);
        }
        std::filesystem::current_path(dir.Path());
        const auto run = hosttest::RunHost(args + " --program-dir " + Quote(dir.Path()),
                                           "APPDATA=" + Quote(dir / "appdata"));
        EXPECT_EQ(run.status, 0) << line << "\n"
                                 << run.errors
                                 << (run.Of("error").empty() ? "" : run.Of("error")[0].Find("text")->text);
        if (args.find("--export-csv -") != std::string::npos) {
            EXPECT_EQ(run.lines.size(), 2u) << "a header and the training";
        }
        ++ran;
    }
    EXPECT_EQ(ran, 2);
}

TEST(ManPages, BrevantosPageNamesEveryCommandAndOption)
{
    const auto help = hosttest::RunProgram(Brevanto(), "--help");
    ASSERT_EQ(help.status, 0);
    const std::string page = PageText("brevanto.1");
    const std::string commands = Section(page, "COMMANDS");
    std::set<std::string> inHelp;
    bool listed = false;
    for (const std::string& line : help.lines) {
        if (line == "commands:") {
            listed = true;
            continue;
        }
        std::smatch m;
        if (listed && std::regex_match(line, m, std::regex(R"(  ([a-z][a-z-]*)\s.*)"))) inHelp.insert(m[1]);
    }
    ASSERT_FALSE(inHelp.empty());
    std::set<std::string> inPage;
    const std::regex entry(R"(\n\.BI? ([a-z][a-z-]*)[ \n])");
    for (auto it = std::sregex_iterator(commands.begin(), commands.end(), entry); it != std::sregex_iterator(); ++it) {
        inPage.insert((*it)[1]);
    }
    EXPECT_EQ(inPage, inHelp);
    // Each command's options, from its own --help, in the page; the page's in --help.
    std::string helpText;
    for (const std::string& line : help.lines) helpText += line + "\n";
    for (const std::string& command : inHelp) {
        const auto own = hosttest::RunProgram(Brevanto(), command + " --help");
        EXPECT_EQ(own.status, 0) << command;
        for (const std::string& line : own.lines) {
            helpText += line + "\n";
            std::smatch m;
            if (std::regex_search(line, m, std::regex(R"(\[(-[a-z]) [A-Z]+\])"))) {
                EXPECT_NE(commands.find(m[1].str() + " "), std::string::npos) << command << " " << m[1];
            }
        }
    }
    for (const std::string& option : LongOptions(page)) {
        EXPECT_NE(helpText.find(option), std::string::npos) << option << " is not in --help";
    }
    for (const std::string& option : LongOptions(helpText)) {
        EXPECT_NE(page.find(option), std::string::npos) << option << " is not in the page";
    }
    EXPECT_EQ(hosttest::RunProgram(Brevanto(), "no-such-command").status, 2);
    ExpectExitStatusesExplained(page, {0, 1, 2});
}

TEST(ManPages, BrevantosExampleRunsAsWritten)
{
    testsupport::TempDir dir;
    const auto blocks = Blocks(Section(PageText("brevanto.1"), "PACKING AN ARCHIVE FROM ONE'S OWN FOLDER"));
    ASSERT_EQ(blocks.size(), 1u);
    std::filesystem::create_directories(dir / "myfolder");
    std::ofstream(dir / "words.txt") << "POZIOM\n1 szczeka pies\n";
    std::istringstream commands(blocks[0]);
    for (std::string line; std::getline(commands, line);) {
        if (line.rfind("brevanto ", 0) == 0) line = Quote(Brevanto()) + line.substr(8);
        const auto run = hosttest::RunProgram("bash", "-c " + Quote("cd " + Quote(dir.Path()) + " && " + line));
        // check finds the sample's missing sections an error: it has run.
        EXPECT_EQ(run.status, line.find(" check ") != std::string::npos ? 1 : 0) << line << "\n" << run.errors;
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "kel_Brevanto.dat"));
}

}  // namespace
