// The brevanto commands over the material: `material` prints what the loader
// builds from one line of each form, `missing` the log line of the report,
// and `check` names every problem and passes a complete archive.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "fixtures/BmpEncoding.h"
#include "fixtures/JpegEncoding.h"
#include "material/MaterialArchive.h"
#include "platform/WaveImage.h"
#include "support/TempDir.h"

// Runs the brevanto binary as a child process on archives in a temporary folder and checks its
// standard output and exit status. Run writes the archive and passes its path to RunOn, which
// spawns the tool, waits for it and returns both results in a ToolRun. The definitions are built
// from Headers and noun lines, so the number of headers before a line fixes its section. The child
// gets this process's environment through environ.
extern char** environ;

namespace {

using testsupport::ArchiveEntry;
using testsupport::Cp;

struct ToolRun {
    // Stays -1 when the tool could not be started, and is -1 too when it did not exit normally, so
    // neither passes for an exit code.
    int status = -1;
    std::string out;
};

// A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class MaterialTool : public ::testing::Test {
protected:
    // Writes the same test.dat each time, so a second Run in a test replaces the first archive.
    ToolRun Run(const std::string& command, const std::vector<ArchiveEntry>& entries)
    {
        const std::string archive = dir / "test.dat";
        EXPECT_TRUE(testsupport::WriteArchive(archive, entries));
        return RunOn(command, archive);
    }

    // Takes a path as it is, which lets a test name an archive that does not exist.
    ToolRun RunOn(const std::string& command, const std::string& archive)
    {
        const std::string tool = std::string(TARNILO_BINARY_DIR) + "/bin/brevanto";
        const std::string outPath = dir / "stdout";
        // argv holds pointers into tool, command and archive, which must outlive the spawn; the
        // null pointer ends the list.
        std::vector<char*> argv{const_cast<char*>(tool.c_str()), const_cast<char*>(command.c_str()),
                                const_cast<char*>(archive.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Output goes to a file, so the child cannot block on a full pipe while waitpid runs.
        // O_TRUNC clears what an earlier run in the same test left.
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        ToolRun run;
        if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            // Slurp may read the file only after the child has ended, or the output could be
            // incomplete.
            waitpid(pid, &status, 0);
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = Slurp(outPath);
        return run;
    }

    testsupport::TempDir dir;
};

template <typename Bytes>
std::string AsString(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Entries that decode, as the check wants them.
const std::string Picture = AsString(fixtures::EncodeJpeg(8, 8, 3, 90, [](int, int) {
    return std::vector<uint8_t>{10, 20, 30};
}));
const std::string Recording = AsString(platformtest::WaveImage().Format(1, 22050, 16).Data(441).Bytes());
const std::string Bitmap = AsString(fixtures::MakeBmp(2, 2, [](int, int) { return std::vector<uint8_t>{1, 2, 3}; }));

std::string Headers(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += "POZIOM\n";
    return text;
}

TEST_F(MaterialTool, MaterialPrintsEachFormAsTheLoaderBuildsIt)
{
    // The headers add up to 4, 25, 31 and 41, which puts the noun lines into sections 3, 24, 30
    // and 40.
    const std::string definition = Headers(4) + "1 szczeka pies\n1 mały pies - psy /pies2\n" + Headers(21) +
                                   "1 kot miauczy,_mruczy\n" + Headers(6) + "1 mleko kawa herbata (filizanka)\n" +
                                   Headers(10) + "1 nie ma \"kota\" (kot)\n";
    const ToolRun run = Run("material", {{"kel_Brevanto.txt", Cp(definition)}});
    EXPECT_EQ(run.status, 0);

    std::vector<std::string> sections(41, "{\"nouns\": []}");
    // The second pies line gives its description to the first noun as well, although the pictures
    // differ: nouns are matched by word.
    sections[3] =
        "{\"nouns\": [{\"word\": \"pies\", \"picture\": \"pies\", \"descriptions\": ["
        "{\"text\": \"szczeka\", \"sound\": \"w:\\\\szczeka.wav\"}, {\"text\": \"mały\", \"sound\": \"w:\\\\mały.wav\"}]}, "
        "{\"word\": \"pies\", \"picture\": \"pies2\", \"descriptions\": [{\"text\": \"mały\", \"sound\": \"w:\\\\mały.wav\"}]}]}";
    sections[24] =
        "{\"nouns\": [{\"word\": \"kot\", \"picture\": \"kot\", \"descriptions\": ["
        "{\"text\": \"miauczy, mruczy\", \"sound\": \"w:\\\\miauczy mruczy.wav\"}]}]}";
    sections[30] =
        "{\"nouns\": [{\"word\": \"herbata\", \"picture\": \"filizanka\", \"descriptions\": ["
        "{\"text\": \"mleko\", \"sound\": \"w:\\\\mleko.wav\"}, {\"text\": \"kawa\", \"sound\": \"w:\\\\kawa.wav\"}]}]}";
    // The quotes belong to the word, so the JSON output has to escape them.
    sections[40] =
        "{\"nouns\": [{\"word\": \"\\\"kota\\\"\", \"picture\": \"kot\", \"descriptions\": ["
        "{\"text\": \"nie   ma\", \"sound\": \"w:\\\\_odmiana_rzeczownikow\\\\nie_ma.wav\"}]}]}";
    std::string expected = "{\"loaded\": true, \"sections\": [";
    for (size_t i = 0; i < sections.size(); ++i) expected += (i ? ", " : "") + sections[i];
    EXPECT_EQ(run.out, expected + "]}\n");
}

TEST_F(MaterialTool, MaterialThatDoesNotLoad)
{
    EXPECT_EQ(Run("material", {{"other.txt", "POZIOM\n"}}).out, "{\"loaded\": false, \"sections\": []}\n");
    const ToolRun missing = RunOn("material", dir / "absent.dat");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "{\"loaded\": false, \"sections\": []}\n");
}

TEST_F(MaterialTool, MissingPrintsTheLogLineInUtf8)
{
    // The line "1 żółw" has an empty description, hence the missing "wav\.wav". Nothing is listed
    // for kot, whose picture and recording are both there.
    const ToolRun run = Run("missing", {{"kel_Brevanto.txt", Cp("POZIOM\n1 żółw\n1 mruczy kot\n")},
                                        {"fot\\kot.jpg", "j"},
                                        {"wav\\mruczy.wav", "w"}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Lista brakujących zasobów:\nPoziom: 1\t1:\tfot\\żółw.jpg\nPoziom: 1\t1:\twav\\.wav\n");
}

TEST_F(MaterialTool, CheckNamesEveryProblem)
{
    const std::string definition =
        "1 przed nagłówkiem\n"
        "POZIOM\n"
        "1 opis x1\n"
        "1 opis Żółw\n"
        "1 opis abcdefghijklmnop\n" +
        Headers(26) + "1 kot - koty\n" + Headers(1) + "1 kawa\n";
    const ToolRun run = Run("check", {{"kel_Brevanto.txt", Cp(definition)}, {"fot\\kawa.jpg", "j"}});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.out);
    // Compares whole lines, so a message with extra text does not count as found.
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (const char* line : {
             "warning: kel_Brevanto.txt:1: skipped: noun line before the first section header",
             "warning: kel_Brevanto.txt:5: skipped: word longer than the 15 letter cells",
             "warning: kel_Brevanto.txt:32: ignored: dash line in a section that takes none (only 0 to 22 do)",
             "error: kel_Brevanto.txt:3: word \"x1\" has the letter \"1\", which neither the keyboard nor the "
             "letter panel can write",
             "error: kel_Brevanto.txt:34: noun \"kawa\" has no description",
             "error: sections: 28 of the 54 the module draws from",
             "error: section 27 (level 43) is empty",
             "error: section 29 (category 2) is missing",
             "error: section 40 (level 23, category 13) is missing",
             "error: kel_Brevanto.txt:4: missing picture fot\\Żółw.jpg",
             "error: kel_Brevanto.txt:4: missing recording wav\\opis.wav",
             "warning: kel_Brevanto.txt:4: no recording of the word: neither wav\\_odmiana_rzeczownikow\\Żółw.wav "
             "nor wav\\Żółw.wav",
             "error: missing screen entry std\\_głośnik.bmp",
             "error: missing screen entry std\\clock_6_1E.bmp",
             "error: missing screen entry proszę poprawić.wav",
         }) {
        EXPECT_TRUE(has(line)) << line << "\n--- output:\n" << run.out;
    }
    // The archive holds this picture, so kawa is reported for its lack of a description only.
    EXPECT_FALSE(has("error: kel_Brevanto.txt:34: missing picture fot\\kawa.jpg"));
    EXPECT_FALSE(has("error: missing screen entry std\\clock_7_32.bmp"));  // frame 50 shows bitmap 49
}

TEST_F(MaterialTool, CheckPassesACompleteArchive)
{
    std::string definition;
    std::vector<ArchiveEntry> entries;
    for (int s = 0; s < 54; ++s) {
        // Letters only, since the check rejects a digit in a word. 0 gives kota and 26 kotay; 52
        // and 53 use the words of 26 and 27 again.
        const std::string word = "kot" + std::string(1, static_cast<char>('a' + s % 26)) + (s < 26 ? "" : "y");
        const std::string description = "mruczy" + word;
        const bool formB = (s >= 23 && s <= 26) || s == 53;
        // These sections need the picture in brackets, as it does not default to the word, and
        // their descriptions are recorded in the folder _odmiana_rzeczownikow.
        const bool formC = s >= 36 && s <= 51;
        definition += "POZIOM\n";
        if (formB) {
            definition += word + " " + description + "\n";
        } else if (formC) {
            definition += "1 " + description + " " + word + " (" + word + ")\n";
        } else {
            definition += "1 " + description + " " + word + "\n";
        }
        entries.push_back({"fot\\" + word + ".jpg", Picture});
        // Without a recording of the word itself the check would print a warning.
        entries.push_back({"wav\\" + word + ".wav", Recording});
        entries.push_back({(formC ? "wav\\_odmiana_rzeczownikow\\" : "wav\\") + description + ".wav", Recording});
    }
    entries.insert(entries.begin(), {"kel_Brevanto.txt", Cp(definition)});

    // The screen's own entries, as the tool names them on an archive without them.
    std::vector<std::string> screen;
    // The first run supplies the names, so the test keeps no list of its own; the count below
    // guards against an empty or shortened one.
    for (const std::string& line : Lines(Run("check", entries).out)) {
        const std::string prefix = "error: missing screen entry ";
        if (line.rfind(prefix, 0) == 0) screen.push_back(line.substr(prefix.size()));
    }
    // 80 clock bitmaps of the frame table, the speaker, and seven prompts.
    EXPECT_EQ(screen.size(), 88u);
    for (const std::string& name : screen) {
        // The length test comes first because size() - 4 would wrap around for a shorter name.
        const bool bitmap = name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0;
        // The tool prints names in UTF-8, while archive entries are named in CP1250.
        entries.push_back({Cp(name), bitmap ? Bitmap : Recording});
    }

    const ToolRun run = Run("check", entries);
    EXPECT_EQ(run.out, "0 errors, 0 warnings\n");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
