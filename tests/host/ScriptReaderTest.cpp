// Scripts read one line at a time: line ends of both kinds, a byte-order
// mark, a last line without its end, a line as long as the bound and one
// beyond it (cut, marked, its rest passed over, the lines after it read as
// they are), a file that cannot be read; and through the program, a line
// beyond the bound and an unknown command of 10 kB each ending the run
// with an error that repeats at most 200 bytes of them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "HostProcess.h"
#include "platform/Files.h"
#include "script/ScriptReader.h"
#include "support/TempDir.h"

namespace {

using host::ScriptReader;

struct Read {
    std::vector<std::string> lines;
    std::vector<size_t> tooLong;  // the numbers of the lines marked as too long
};

Read ReadAll(const std::string& text)
{
    ScriptReader reader(std::make_unique<std::istringstream>(text));
    EXPECT_TRUE(reader.Readable());
    Read out;
    while (const auto line = reader.Next()) {
        out.lines.push_back(line->text);
        if (line->tooLong) out.tooLong.push_back(reader.Number());
        EXPECT_EQ(reader.Number(), out.lines.size());
    }
    EXPECT_FALSE(reader.Failed());
    return out;
}

TEST(ScriptReader, GivesEachLineWithoutItsEnd)
{
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"info\n", {"info"}},
        {"info", {"info"}},
        {"init\ninfo", {"init", "info"}},
        {"init\r\n\r\n \r\ninfo\r\n", {"init", "", " ", "info"}},
        {"\n\n", {"", ""}},
        {"\xEF\xBB\xBFinfo\n\xEF\xBB\xBFinfo\n", {"info", "\xEF\xBB\xBFinfo"}},  // a mark only at the start
        {std::string("type a\0b\nx", 10), {std::string("type a\0b", 8), "x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadAll(c.text).lines, c.lines) << ::testing::PrintToString(c.text);
    }
}

TEST(ScriptReader, ALineBeyondTheBoundIsCutAndMarkedAndTheNextOnesAreReadAsTheyAre)
{
    const size_t bound = ScriptReader::kMaxLineBytes;
    const std::string full(bound, 'a');
    // As long as the bound, with and without a line end after it.
    EXPECT_EQ(ReadAll(full + "\n" + full).lines, (std::vector<std::string>{full, full}));
    EXPECT_TRUE(ReadAll(full + "\n" + full).tooLong.empty());

    const Read read = ReadAll("info\n" + full + "b\r\n" + std::string(3 * bound, 'c') + "\ninit\n" + full + "d");
    ASSERT_EQ(read.lines.size(), 5u);
    EXPECT_EQ(read.lines[0], "info");
    EXPECT_EQ(read.lines[1], full);
    EXPECT_EQ(read.lines[2], std::string(bound, 'c'));
    EXPECT_EQ(read.lines[3], "init");
    EXPECT_EQ(read.lines[4], full) << "the last line, beyond the bound and without its end";
    EXPECT_EQ(read.tooLong, (std::vector<size_t>{2, 3, 5}));
}

TEST(ScriptReader, AFileThatCannotBeReadIsNotReadable)
{
    testsupport::TempDir dir;
    platform::CreateFolder(dir / "folder");
    EXPECT_FALSE(ScriptReader(dir / "missing.txt").Readable());
    EXPECT_FALSE(ScriptReader(dir / "folder").Readable());
    std::ofstream(dir / "empty.txt").close();
    ScriptReader empty(dir / "empty.txt");
    EXPECT_TRUE(empty.Readable());
    EXPECT_FALSE(empty.Next());
    EXPECT_FALSE(empty.Failed());
}

std::string Polish(size_t letters)
{
    std::string out;
    for (size_t i = 0; i < letters; ++i) out += "ż";
    return out;
}

TEST(ScriptReader, TheProgramEndsOnALineBeyondTheBoundAndRepeatsOnly200BytesOfALine)
{
    testsupport::TempDir dir;
    const struct {
        std::string line;
        const char* why;
    } cases[] = {
        {std::string(ScriptReader::kMaxLineBytes + 1, 'x'), "longer than 65536 bytes"},
        {"frobnicate " + std::string(10000, 'y'), "cannot carry out"},
        // Byte 200 is the second of a "ż": cut before it.
        {"frobnicate " + Polish(200), "cannot carry out"},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "script.txt") << "info\n# a comment\n" << c.line << "\ninfo\n";
        const auto run = hosttest::RunHost("--headless --script " + hosttest::Quote(dir / "script.txt"),
                                           "APPDATA=" + hosttest::Quote(dir / "appdata"));
        EXPECT_EQ(run.status, 2) << c.why;
        EXPECT_EQ(run.Of("info").size(), 1u) << "a line after the failing one ran";
        const auto errors = run.Of("error");
        ASSERT_EQ(errors.size(), 1u) << c.why;
        const std::string& text = errors[0].Find("text")->text;
        EXPECT_NE(text.find(c.why), std::string::npos) << text;
        EXPECT_EQ(errors[0].Find("line")->Int(), 3);
        EXPECT_LT(text.size(), 300u);
        EXPECT_NE(text.find("…"), std::string::npos) << text;
        EXPECT_EQ(text.find("\uFFFD"), std::string::npos) << "a character cut in two: " << text;
    }
}

}  // namespace
