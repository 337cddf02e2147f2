// Font answers kept between runs: a file that still holds answers without
// fontconfig being loaded; fontconfig's own answers are kept and served the
// same again; a family the file lacks asks fontconfig once and the file is
// written again with every answer; a change to what fontconfig read, to the
// environment or to an answered font file sets the file aside, and so does
// a damaged, foreign, oversized, open or linked file, which is then written
// anew; without a file nothing is read or written; lookups from many threads
// at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "support/EnvironmentFor.h"
#include "support/FileModes.h"
#include "support/TempDir.h"
#include "toolkit/FontAnswersFile.h"
#include "toolkit/FontFinder.h"
#include "toolkit/FontLookup.h"
#include "toolkit/FontconfigStamp.h"

namespace {

namespace fs = std::filesystem;

// The three arguments of a font lookup, kept as one value so that the same question can be put to
// a lookup under test and to FontconfigAnswer.
struct Question {
    const char* family;
    bool bold;
    bool italic;
};
// Tests pick entries by position: 0 is regular Arial, 1 bold Arial, 2 regular Verdana. Changing
// the order changes what those tests ask.
constexpr Question kQuestions[] = {{"Arial", false, false}, {"Arial", true, false}, {"Verdana", false, false}};

// A file that cannot be read gives an empty string, the same as an empty file.
std::string Read(const std::string& path)
{
    const auto bytes = platform::ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Makes no folders, so the parent must exist. An existing file is overwritten in place and keeps
// its mode. The stream is a temporary that closes at the end of the statement, so the bytes can be
// read back as soon as this returns.
void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Looks for the library among the memory mappings of the whole process, so a load by an earlier
// test in the same run counts too.
bool FontconfigMapped()
{
    return Read("/proc/self/maps").find("libfontconfig") != std::string::npos;
}

/// fontconfig's own answer, through the process's finder (which keeps no file).
tk::FontFile FontconfigAnswer(const Question& q)
{
    return tk::FontFinder::Find(q.family, q.bold, q.italic);
}

/// A home of its own (HOME and the XDG folders in a temporary folder), an
/// answers file in its cache, and a made-up font folder and font file that a
/// written file can answer "Arial" with.
class Home {
public:
    // The data, config and home/.fonts folders are left missing on purpose: the change test makes
    // some of them later and expects that to be noticed. The cache folder is missing too, so
    // writing the answers has to make it.
    Home()
    {
        env.Set("HOME", dir / "home");
        env.Set("XDG_CONFIG_HOME", dir / "config");
        env.Set("XDG_DATA_HOME", dir / "data");
        env.Set("XDG_CACHE_HOME", dir / "cache");
        fs::create_directories(dir / "home");
        fs::create_directories(fontFolder);
        Write(fontFile, "a font");
    }

    /// A file that answers "Arial" and then "Verdana" with fontFile, stamped
    /// with fontFolder as what fontconfig read.
    void WriteMadeUpAnswers() const
    {
        // The stamp is taken now, from the environment and folders as the constructor left them. A
        // change made after this call is what sets the file aside.
        tk::FontAnswers kept{tk::FontconfigStamp::Take({fontFolder}), {}};
        // Verdana gives the file a second answer, so a test can damage that line and leave the one
        // for Arial intact.
        for (const char* family : {"Arial", "Verdana"}) {
            // The font file's state is stored beside its path, so a later replacement or removal
            // can be told from the file itself.
            kept.answers[{family, false, false}] = {{fontFile, false, false}, tk::PathState::Of(fontFile)};
        }
        // A failed ASSERT leaves only this function, not the calling test. Tests that go on to
        // alter the file therefore check ServesMadeUpAnswers first.
        ASSERT_TRUE(tk::FontAnswersFile(answers).Write(kept));
    }

    /// True when a new lookup on the answers file serves "Arial" from the
    /// made-up answers, without fontconfig.
    bool ServesMadeUpAnswers() const
    {
        // A new lookup has nothing in memory, so the answer must come from the file. Find has to
        // run before UsedFontconfig is asked, and the && keeps that order.
        tk::FontLookup lookup;
        lookup.Prepare(answers);
        return lookup.Find("Arial", false, false).path == fontFile && !lookup.UsedFontconfig();
    }

    // Declared before the members below because their paths are built from it. Members are
    // destroyed in reverse order, so the folder also outlives them.
    testsupport::TempDir dir;
    testsupport::EnvironmentFor env;
    const std::string answers = dir / "cache/tarnilo/fonts";
    const std::string fontFolder = dir / "fonts";
    const std::string fontFile = dir / "fonts/Made-Up.ttf";
};

TEST(FontFinder, AFileThatStillHoldsAnswersWithoutLoadingFontconfig)
{
    // Noted before any lookup is made. If another test has already brought the library in, the
    // last check would prove nothing and is skipped.
    const bool mappedBefore = FontconfigMapped();
    Home home;
    home.WriteMadeUpAnswers();
    tk::FontLookup lookup;
    lookup.Prepare(home.answers);
    EXPECT_EQ(lookup.Find("Arial", false, false), (tk::FontFile{home.fontFile, false, false}));
    EXPECT_FALSE(lookup.UsedFontconfig());
    if (!mappedBefore) {
        EXPECT_FALSE(FontconfigMapped());
    }
}

TEST(FontFinder, FontconfigsAnswersAreKeptAndServedTheSameAgain)
{
    Home home;
    tk::FontLookup first;
    first.Prepare(home.answers);
    for (const Question& q : kQuestions) EXPECT_EQ(first.Find(q.family, q.bold, q.italic), FontconfigAnswer(q));
    EXPECT_TRUE(first.UsedFontconfig());
    EXPECT_EQ(testsupport::ModeOf(home.answers), 0600);
    EXPECT_EQ(testsupport::ModeOf(home.dir / "cache/tarnilo"), 0700);

    // A separate object shares no answers with the first, so whatever it serves without fontconfig
    // was read from the file.
    tk::FontLookup second;
    second.Prepare(home.answers);
    for (const Question& q : kQuestions) {
        EXPECT_EQ(second.Find(q.family, q.bold, q.italic), FontconfigAnswer(q)) << q.family << q.bold;
    }
    EXPECT_FALSE(second.UsedFontconfig());
    // Makes sure the bold question really yields a bold face. Otherwise the comparisons above
    // would pass even if the flag were lost on its way through the file.
    EXPECT_TRUE(FontconfigAnswer(kQuestions[1]).boldFace);
}

TEST(FontFinder, AFamilyTheFileLacksAsksFontconfigAndTheFileKeepsEveryAnswer)
{
    Home home;
    {
        // Leaves a file with a single answer, regular Arial, for the next lookup to start from.
        tk::FontLookup first;
        first.Prepare(home.answers);
        first.Find("Arial", false, false);
    }
    tk::FontLookup second;
    second.Prepare(home.answers);
    second.Find("Arial", false, false);
    EXPECT_FALSE(second.UsedFontconfig());
    EXPECT_EQ(second.Find("Verdana", false, false), FontconfigAnswer(kQuestions[2]));
    EXPECT_TRUE(second.UsedFontconfig());
    // A third answer, added after the file was already rewritten for Verdana. The file must now
    // hold one answer read from it and two newly asked.
    second.Find("Arial", true, false);

    tk::FontLookup third;
    third.Prepare(home.answers);
    for (const Question& q : kQuestions) EXPECT_EQ(third.Find(q.family, q.bold, q.italic), FontconfigAnswer(q));
    EXPECT_FALSE(third.UsedFontconfig());

    // Answers that held under another stamp than the one fontconfig gives
    // now are not written again.
    home.WriteMadeUpAnswers();
    {
        // The made-up file has regular Arial and Verdana but not bold Arial, so fontconfig is
        // asked. Its stamp differs from the made-up one, which covers only fontFolder, and the
        // rewritten file may keep just the bold answer.
        tk::FontLookup lookup;
        lookup.Prepare(home.answers);
        lookup.Find("Arial", true, false);
    }
    tk::FontLookup after;
    after.Prepare(home.answers);
    EXPECT_EQ(after.Find("Arial", true, false), FontconfigAnswer(kQuestions[1]));
    EXPECT_FALSE(after.UsedFontconfig());
    // Had the old answers been carried over, this would return the made-up font path without
    // asking fontconfig.
    EXPECT_EQ(after.Find("Arial", false, false), FontconfigAnswer(kQuestions[0]));
    EXPECT_TRUE(after.UsedFontconfig());
}

TEST(FontFinder, AChangeToWhatFontconfigsAnswersDependOnSetsTheFileAside)
{
    struct Case {
        const char* what;
        // Takes a Home that is not const because some changes set variables through its env.
        std::function<void(Home&)> change;
    };
    // Setting the folder an hour back shows that an older time counts as a change, not only a
    // newer one. Replacing the font file in place leaves its folder's time alone, so the file's
    // own state must give it away: it grows from 6 bytes to 12.
    const Case cases[] = {
        {"a folder fontconfig read, touched",
         [](Home& h) { fs::last_write_time(h.fontFolder, fs::last_write_time(h.fontFolder) - std::chrono::hours(1)); }},
        {"a file made in it",
         [](Home& h) {
             // Making a file sets the folder's time to now, which on a coarse clock may equal the
             // stamped time. Moving it two seconds on makes sure the two differ.
             Write(h.fontFolder + "/New.ttf", "new");
             fs::last_write_time(h.fontFolder, fs::last_write_time(h.fontFolder) + std::chrono::seconds(2));
         }},
        {"the user's font folder made", [](Home& h) { fs::create_directories(h.dir / "data/fonts"); }},
        {"the user's configuration made", [](Home& h) { fs::create_directories(h.dir / "config/fontconfig"); }},
        {"the old font folder in the home made", [](Home& h) { fs::create_directories(h.dir / "home/.fonts"); }},
        {"a language set", [](Home& h) { h.env.Set("FC_LANG", "pl"); }},
        {"the locale changed", [](Home& h) { h.env.Set("LC_ALL", "pl_PL.UTF-8"); }},
        {"the configuration file named", [](Home& h) { h.env.Set("FONTCONFIG_FILE", h.dir / "fonts.conf"); }},
        {"another data folder", [](Home& h) { h.env.Set("XDG_DATA_HOME", h.dir / "data2"); }},
        {"the answered font file replaced", [](Home& h) { Write(h.fontFile, "another font"); }},
        {"the answered font file removed", [](Home& h) { fs::remove(h.fontFile); }},
    };
    for (const Case& c : cases) {
        Home home;
        home.WriteMadeUpAnswers();
        // Shows that the file was good just before the change, so a refusal afterwards is due to
        // the change alone.
        ASSERT_TRUE(home.ServesMadeUpAnswers()) << c.what;
        c.change(home);
        tk::FontLookup lookup;
        lookup.Prepare(home.answers);
        EXPECT_EQ(lookup.Find("Arial", false, false), FontconfigAnswer(kQuestions[0])) << c.what;
        EXPECT_TRUE(lookup.UsedFontconfig()) << c.what;
        // Written again with fontconfig's answer and stamp, and served.
        tk::FontLookup again;
        again.Prepare(home.answers);
        EXPECT_EQ(again.Find("Arial", false, false), FontconfigAnswer(kQuestions[0])) << c.what;
        EXPECT_FALSE(again.UsedFontconfig()) << c.what;
    }
}

/// The text with field `index` of the last line of kind `kind` replaced
/// (damage after the lines that answer "Arial").
std::string WithField(const std::string& text, const std::string& kind, size_t index, const std::string& value)
{
    // The leading newline anchors the match to the start of a line, and the + 1 steps over it. The
    // kind must occur in the text: a failed search gives npos, and npos + 1 wraps to 0.
    const size_t line = text.rfind("\n" + kind + "\t") + 1;
    size_t start = line;
    // Field 0 is the kind itself, and each pass steps over one tab. For index 2 two tabs are
    // passed, so start lands on the second field after the kind.
    for (size_t i = 0; i < index; ++i) start = text.find('\t', start) + 1;
    // The field ends at a tab or, when it is the last one, at the newline. That separator is kept.
    const size_t end = text.find_first_of("\t\n", start);
    return text.substr(0, start) + value + text.substr(end);
}

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    // Only the first match is replaced. Without a match the text comes back unchanged, and the
    // test then fails because the valid file is still served.
    const size_t at = text.find(what);
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

TEST(FontFinder, ADamagedForeignOrUnsafeFileIsIgnoredWholeAndWrittenAnew)
{
    struct Case {
        const char* what;
        std::function<std::string(const std::string&, const Home&)> edit;  // of the valid file's text
        std::function<void(const Home&)> after = nullptr;                  // done to the file written
    };
    // Returns the first answer line with its newline, ready to be put in again. The tab in the
    // pattern keeps it from matching the "answers" header.
    const auto answerLine = [](const std::string& text) {
        const size_t start = text.find("\nanswer\t") + 1;
        return text.substr(start, text.find('\n', start) + 1 - start);
    };
    // Each edit spoils one thing and leaves the rest valid. In the case with a field too many, for
    // example, the size stays at its true 6, the length of "a font", and only the added 0 is
    // wrong.
    const Case cases[] = {
        {"cut within a line", [](const std::string& t, const Home&) { return t.substr(0, t.size() / 2); }},
        {"cut before its end", [](const std::string& t, const Home&) { return Replaced(t, "end\n", ""); }},
        {"cut within its end", [](const std::string& t, const Home&) { return t.substr(0, t.size() - 1); }},
        {"another version", [](const std::string& t, const Home&) { return Replaced(t, "answers\t1", "answers\t2"); }},
        {"another format", [](const std::string& t, const Home&) { return "fonts\n" + t; }},
        {"empty", [](const std::string&, const Home&) { return std::string(); }},
        {"a time that is no number", [](const std::string& t, const Home&) { return WithField(t, "path", 2, "17x"); }},
        {"a negative size", [](const std::string& t, const Home&) { return WithField(t, "answer", 9, "-6"); }},
        {"a flag that is no flag", [](const std::string& t, const Home&) { return WithField(t, "answer", 2, "2"); }},
        {"a field too many", [](const std::string& t, const Home&) { return WithField(t, "answer", 9, "6\t0"); }},
        {"an empty number", [](const std::string& t, const Home&) { return WithField(t, "answer", 8, ""); }},
        {"a line of another kind",
         [](const std::string& t, const Home&) { return Replaced(t, "end\n", "x\t1\nend\n"); }},
        {"an answer given twice",
         [&](const std::string& t, const Home&) { return Replaced(t, "end\n", answerLine(t) + "end\n"); }},
        {"a user's location missing from the stamp",
         [](const std::string& t, const Home& h) {
             // The line keeps its shape and only the path changes, so the refusal must come from
             // the location being absent, not from a malformed line.
             return Replaced(t, "\t" + h.dir / "data/fonts" + "\n", "\t/elsewhere\n");
         }},
        {"larger than the bound",
         [&](const std::string& t, const Home&) {
             std::string many;
             // The numbered families keep the lines distinct, so the file is not refused for a
             // repeated answer. The loop stops once the added lines alone exceed the bound.
             for (int i = 0; many.size() <= tk::FontAnswersFile::kMaxBytes; ++i) {
                 many += Replaced(answerLine(t), "Arial", "Family " + std::to_string(i));
             }
             return Replaced(t, "end\n", many + "end\n");
         }},
        {"writable by others", [](const std::string& t, const Home&) { return t; },
         [](const Home& h) { fs::permissions(h.answers, fs::perms::others_write, fs::perm_options::add); }},
        {"a link in its place", [](const std::string& t, const Home&) { return t; },
         [](const Home& h) {
             // The link leads to the valid text, so being a link is the only reason to refuse it.
             fs::rename(h.answers, h.dir / "elsewhere");
             fs::create_symlink(h.dir / "elsewhere", h.answers);
         }},
    };
    for (const Case& c : cases) {
        Home home;
        home.WriteMadeUpAnswers();
        ASSERT_TRUE(home.ServesMadeUpAnswers()) << c.what;
        // Kept from before the damage. It is compared at the end with the link's target, whose
        // text the edit in that case leaves as it was.
        const std::string valid = Read(home.answers);
        Write(home.answers, c.edit(valid, home));
        // Runs after the text is written, since it changes the mode or place of the finished file.
        if (c.after) c.after(home);
        tk::FontLookup lookup;
        lookup.Prepare(home.answers);
        EXPECT_EQ(lookup.Find("Arial", false, false), FontconfigAnswer(kQuestions[0])) << c.what;
        EXPECT_TRUE(lookup.UsedFontconfig()) << c.what;
        // Written anew as a file of its own, for its owner alone.
        EXPECT_FALSE(fs::is_symlink(home.answers)) << c.what;
        EXPECT_EQ(testsupport::ModeOf(home.answers), 0600) << c.what;
        tk::FontLookup again;
        again.Prepare(home.answers);
        EXPECT_EQ(again.Find("Arial", false, false), FontconfigAnswer(kQuestions[0])) << c.what;
        EXPECT_FALSE(again.UsedFontconfig()) << c.what;
        // A link's target is left as it was.
        if (fs::exists(home.dir / "elsewhere")) {
            EXPECT_EQ(Read(home.dir / "elsewhere"), valid) << c.what;
        }
    }
}

TEST(FontFinder, WithoutAFileNothingIsReadOrWritten)
{
    Home home;
    home.WriteMadeUpAnswers();
    const std::string kept = Read(home.answers);
    tk::FontLookup unprepared;
    EXPECT_EQ(unprepared.Find("Arial", false, false), FontconfigAnswer(kQuestions[0]));
    // An empty path means no answers file, and must act the same as never calling Prepare.
    tk::FontLookup noFile;
    noFile.Prepare({});
    EXPECT_EQ(noFile.Find("Verdana", false, false), FontconfigAnswer(kQuestions[2]));
    EXPECT_EQ(Read(home.answers), kept);
    // The single entry is the answers file itself, so no other file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.dir / "cache/tarnilo"), fs::directory_iterator()), 1);
}

TEST(FontFinder, ManyThreadsAskingAtOnceGetFontconfigsAnswers)
{
    Home home;
    tk::FontLookup lookup;
    lookup.Prepare(home.answers);
    // Sized before the threads start and never resized, so the references they hold stay valid.
    // Each thread fills its own vector and needs no lock for it.
    std::vector<std::vector<tk::FontFile>> found(8);
    std::vector<std::thread> threads;
    for (auto& mine : found) {
        threads.emplace_back([&lookup, &mine] {
            for (const Question& q : kQuestions) mine.push_back(lookup.Find(q.family, q.bold, q.italic));
        });
    }
    // Joining first makes the results complete and lets this thread read them.
    for (std::thread& t : threads) t.join();
    for (const auto& mine : found) {
        for (size_t i = 0; i < std::size(kQuestions); ++i) EXPECT_EQ(mine[i], FontconfigAnswer(kQuestions[i]));
    }
    // The answers found by the threads must all have reached the file, with none lost when several
    // were written at about the same time.
    tk::FontLookup again;
    again.Prepare(home.answers);
    for (const Question& q : kQuestions) EXPECT_EQ(again.Find(q.family, q.bold, q.italic), FontconfigAnswer(q));
    EXPECT_FALSE(again.UsedFontconfig());
}

}  // namespace
