// The brevanto tool's archive commands, run as a user runs them: pack then
// list and extract round-trip a folder with Polish names, spaces and
// subfolders; failures give one line on stderr, exit status 1, and a failed
// pack writes nothing; links out of the folder are not packed, names are
// shown with their control bytes escaped, and extract never writes onto the
// archive it reads.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "material/ResDatFile.h"
#include "support/TempDir.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class BrevantoTool : public ::testing::Test {
protected:
    ToolRun Brevanto(const std::vector<std::string>& args)
    {
        const std::string tool = std::string(TARNILO_BINARY_DIR) + "/bin/brevanto";
        EXPECT_TRUE(fs::exists(tool)) << "build the brevanto target first";
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const std::string outPath = tmp / "stdout", errPath = tmp / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        ToolRun run;
        if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
            int wstatus = 0;
            waitpid(pid, &wstatus, 0);
            run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = ReadFile(outPath);
        run.err = ReadFile(errPath);
        return run;
    }

    testsupport::TempDir tmp;
};

TEST_F(BrevantoTool, PackListExtractRoundTripsPolishNamesSpacesAndSubfolders)
{
    const fs::path src = tmp / "material";
    std::string allBytes;
    for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<char>(b));
    WriteFile(src / "kel_Brevanto.txt", "[Poziom 1]\r\nkot");
    WriteFile(src / "Proszę wpisać brakujące litery.wav", allBytes);
    WriteFile(src / "fot" / "zwierzęta" / "Żółw.JPG", "jpeg bytes");
    WriteFile(src / "std" / "_głośnik.bmp", "");
    const std::string archive = tmp / "out.dat";

    const ToolRun pack = Brevanto({"pack", archive, src.string()});
    ASSERT_EQ(pack.status, 0) << pack.err;

    // Directory: 4 + (22+17) + (16+17) + (34+17) + (16+17) = 160 bytes, then
    // the data in the order of the listing.
    const ToolRun list = Brevanto({"list", archive});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out,
              "2\t160\t10\tfot\\zwierzęta\\żółw.jpg\n"
              "1\t170\t15\tkel_brevanto.txt\n"
              "3\t185\t256\tproszę wpisać brakujące litery.wav\n"
              "4\t441\t0\tstd\\_głośnik.bmp\n");
    EXPECT_EQ(list.err, "");

    // Each record: 4 zero bytes, the CP1250 name as on disk, kind 255.
    const std::string raw = ReadFile(archive);
    ASSERT_EQ(raw.size(), 441u);
    EXPECT_EQ(raw.substr(4, 4), std::string(4, '\0'));
    EXPECT_EQ(raw.substr(8, 22), "fot\\zwierz\xEAta\\\xAF\xF3\xB3w.JPG");
    EXPECT_EQ(raw.substr(8 + 22 + 1 + 8, 4), std::string("\xFF\0\0\0", 4));

    const ToolRun wave = Brevanto({"extract", archive, "PROSZĘ WPISAĆ BRAKUJĄCE LITERY.WAV"});
    EXPECT_EQ(wave.status, 0) << wave.err;
    EXPECT_EQ(wave.out, allBytes);
    const std::string copy = tmp / "copy.txt";
    EXPECT_EQ(Brevanto({"extract", archive, "kel_Brevanto.txt", "-o", copy}).status, 0);
    EXPECT_EQ(ReadFile(copy), "[Poziom 1]\r\nkot");
    const ToolRun empty = Brevanto({"extract", archive, "std\\_głośnik.bmp"});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST_F(BrevantoTool, FailuresGiveOneLineOnStderrAndStatusOne)
{
    const fs::path src = tmp / "material";
    WriteFile(src / "a.txt", "a");
    const std::string archive = tmp / "out.dat";
    ASSERT_EQ(Brevanto({"pack", archive, src.string()}).status, 0);
    WriteFile(tmp / "broken.dat", std::string("\x05\0\0\0", 4));
    // An OUT whose folder is a symlink loop, and an OUT name too long for the
    // file system: the lookup of OUT fails, which must not abort the tool.
    fs::create_symlink("loop", tmp / "loop");
    const std::string longName(300, 'n');

    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {{"list", tmp / "absent.dat"}, "absent.dat"},
        {{"list", tmp / "broken.dat"}, "broken.dat"},
        {{"extract", archive, "b.txt"}, "b.txt"},
        {{"extract", archive, "a/b.txt"}, "a/b.txt"},
        {{"extract", tmp / "broken.dat", "a.txt"}, "broken.dat"},
        {{"pack", tmp / "new.dat", tmp / "no such folder"}, "no such folder"},
        {{"pack", tmp / "loop/out.dat", src.string()}, "loop"},
        {{"pack", tmp / (longName + ".dat"), src.string()}, "too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ToolRun run = Brevanto(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST_F(BrevantoTool, FailedPackWritesNothingAndLeavesTheOldArchive)
{
    const std::string archive = tmp / "out.dat";
    WriteFile(archive, "old archive");

    const fs::path snowman = tmp / "snowman";
    WriteFile(snowman / "ok.txt", "x");
    WriteFile(snowman / "sub" / "\xE2\x98\x83.wav", "x");  // U+2603 has no CP1250 form

    const fs::path cases = tmp / "cases";
    WriteFile(cases / "Kot.txt", "1");
    WriteFile(cases / "kot.TXT", "2");

    // 1100 records of about 250-byte names: more than 262144 bytes.
    const fs::path big = tmp / "big";
    const std::string folder(200, 'f');
    for (int i = 0; i < 1100; ++i) WriteFile(big / folder / (std::string(40, 'n') + std::to_string(i)), "");

    for (const auto& [dir, mentions] : std::vector<std::pair<fs::path, std::string>>{{snowman, "\xE2\x98\x83.wav"},
                                                                                     {cases, "case"},
                                                                                     {big, "262144"}}) {
        SCOPED_TRACE(dir.string());
        const ToolRun run = Brevanto({"pack", archive, dir.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(mentions), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(archive), "old archive");
    }
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(tmp.Path())) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"big", "cases", "out.dat", "snowman", "stderr", "stdout"}));
}

TEST_F(BrevantoTool, ToolsDoOnlyWhatTheyAreAskedTo)
{
    const fs::path src = tmp / "material";
    WriteFile(src / "a.txt", "inside");
    WriteFile(src / "sub" / "b.txt", "b");
    WriteFile(tmp / "secret", "outside");
    fs::create_symlink(tmp / "secret", src / "secret.jpg");  // out of the folder: skipped
    fs::create_symlink("sub/b.txt", src / "again.txt");      // inside: packed with b's bytes
    fs::create_directory_symlink(tmp.Path(), src / "up");    // a folder: skipped
    WriteFile(src / "bell\a\x1B[2Jname.txt", "c");           // control bytes in a name
    const std::string archive = tmp / "out.dat";
    const ToolRun pack = Brevanto({"pack", archive, src.string()});
    ASSERT_EQ(pack.status, 0) << pack.err;
    EXPECT_NE(pack.err.find("secret.jpg"), std::string::npos) << pack.err;
    EXPECT_NE(pack.err.find("up"), std::string::npos) << pack.err;

    const ToolRun list = Brevanto({"list", archive});
    EXPECT_EQ(list.out.find("secret"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("again.txt"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("bell\\x07\\x1B[2jname.txt"), std::string::npos) << list.out;  // lower-cased
    EXPECT_EQ(list.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(list.out.find('\a'), std::string::npos);
    EXPECT_EQ(Brevanto({"extract", archive, "again.txt"}).out, "b");

    // extract -o onto the archive itself, by its path, another path or a
    // link (hard or symbolic): refused, and the archive stays whole.
    const std::string before = ReadFile(archive);
    fs::create_symlink(archive, tmp / "link.dat");
    fs::create_hard_link(archive, tmp / "hard.dat");
    for (const std::string& onto : {archive, tmp / "material/../out.dat", tmp / "link.dat", tmp / "hard.dat"}) {
        const ToolRun run = Brevanto({"extract", archive, "a.txt", "-o", onto});
        EXPECT_EQ(run.status, 1) << onto;
        EXPECT_NE(run.err.find("archive"), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(archive), before) << onto;
    }
    // Elsewhere it writes, replacing the file (a link there is replaced, its target kept).
    fs::create_symlink(tmp / "secret", tmp / "to-secret");
    EXPECT_EQ(Brevanto({"extract", archive, "a.txt", "-o", tmp / "to-secret"}).status, 0);
    EXPECT_EQ(ReadFile(tmp / "to-secret"), "inside");
    EXPECT_EQ(ReadFile(tmp / "secret"), "outside");
}

TEST_F(BrevantoTool, HelpForTheToolAndEachCommand)
{
    for (const std::string command : {"pack", "list", "extract"}) {
        const ToolRun run = Brevanto({command, "--help"});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.out.rfind("usage: brevanto " + command, 0), 0u) << run.out;
    }
    const ToolRun overview = Brevanto({"--help"});
    EXPECT_EQ(overview.status, 0);
    EXPECT_NE(overview.out.find("extract"), std::string::npos);
    EXPECT_EQ(Brevanto({"frobnicate"}).status, 2);
    EXPECT_EQ(Brevanto({"pack", "only-one"}).status, 2);
}

TEST_F(BrevantoTool, VersionIsOneLine)
{
    const ToolRun run = Brevanto({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(std::regex_match(run.out, std::regex("brevanto [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << run.out;
}

}  // namespace
