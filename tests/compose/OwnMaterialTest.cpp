// A patient's composed archive, read back by the module's own loader: every
// own word in the sections it belongs to, with exactly its word, picture and
// association; the standard material around it as it was; accepted by the
// material tool's check.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fixtures/BmpEncoding.h"
#include "fixtures/JpegEncoding.h"
#include "material/CThisScenario.h"
#include "material/RawArchive.h"
#include "material/ResDatFile.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "results/SqliteResultsStore.h"
#include "support/TempDir.h"
#include "widgets/CClock.h"
#include "words/OwnMaterial.h"

// Composes archives from a small standard archive and a few own words, loads the results and
// compares them section by section. The brevanto binary also runs as a separate process, for its
// check and pack-own commands. WriteStandard and OwnWords supply the inputs; Load, Expected and
// ExpectOwnNoun turn a composed file into expectations. Sections are counted from 0, while the
// levels of own words count from 1. Names and texts inside archives are CP1250, while the literals
// here are UTF-8, so they pass through Cp before a comparison.
extern char** environ;

namespace {

using host::MaterialChoice;
using host::OwnWord;
using platform::Utf8ToCp1250;

std::string Cp(const std::string& utf8)
{
    return Utf8ToCp1250(utf8);
}

// The shade is the first channel of every pixel, which lets words have pictures of their own. The
// same shade has to encode to the same bytes each time, because stored entries are compared with a
// fresh call.
std::vector<uint8_t> Jpeg(uint8_t shade)
{
    return fixtures::EncodeJpeg(8, 8, 3, 90, [shade](int, int) { return std::vector<uint8_t>{shade, 0x40, 0x40}; });
}

std::vector<uint8_t> Bytes(const std::string& s)
{
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The screen's bitmaps and prompts, so that the tool's check has all it
// looks for.
void AddScreenEntries(archivetest::RawArchive& archive)
{
    for (const char* sound : {"Proszę wpisać brakujące litery.wav", "_ping_dobrze.wav", "_ping_zle.wav",
                              "proszę poprawić.wav", "minął czas.wav", "prawidłowe wykonanie.wav", "_silence_1_0.wav"})
        archive.Add(Cp(sound), archivetest::Wave(100));
    const auto bmp = fixtures::MakeBmp(4, 4, [](int, int) { return std::vector<uint8_t>{0x20, 0x40, 0x60}; });
    const std::string bitmap(bmp.begin(), bmp.end());
    // A set, so that a name FrameBitmapName returns for more than one pair of arguments goes into
    // the archive once.
    std::set<std::string> names{Cp("std\\_głośnik.bmp")};
    for (int k = 0; k <= 60; ++k) {
        for (int segment = 0; segment < 8; ++segment) names.insert(CClock::FrameBitmapName(k, segment));
    }
    for (const std::string& name : names) archive.Add(name, bitmap);
}

// A standard archive of 54 sections, each with the noun "dom" (its
// association "budynek"), section 0 also with "pies" (association "szczeka")
// and `extraNouns` more nouns.
std::string WriteStandard(const testsupport::TempDir& dir, int extraNouns = 0)
{
    std::string definition;
    for (int s = 0; s < 54; ++s) {
        definition += "POZIOM\r\n";
        // Sections 23 to 26 and 53 write the noun before its association, the others after it.
        const bool formB = (s >= 23 && s <= 26) || s == 53;
        definition += formB ? "1 dom budynek (dom)\r\n" : "1 budynek dom (dom)\r\n";
        if (s == 0) {
            definition += "1 szczeka pies\r\n";
            // The letter wraps after 26 nouns, so words repeat: 197 extra nouns give "doma" to
            // "domo" eight times and "domp" to "domz" seven times. Each line still counts as a
            // noun of its own.
            for (int i = 0; i < extraNouns; ++i) definition += "1 budynek dom" + std::string(1, 'a' + i % 26) + "\r\n";
        }
    }
    const auto jpeg = Jpeg(0x80);
    archivetest::RawArchive archive;
    archive.Add("kel_Brevanto.txt", definition);
    archive.Add("fot\\dom.jpg", std::string(jpeg.begin(), jpeg.end()));
    archive.Add("fot\\pies.jpg", std::string(jpeg.begin(), jpeg.end()));
    // A picture for each of the 26 possible extra words, whether or not extraNouns reaches them.
    for (int i = 0; i < 26; ++i)
        archive.Add("fot\\dom" + std::string(1, 'a' + i) + ".jpg", std::string(jpeg.begin(), jpeg.end()));
    archive.Add("wav\\budynek.wav", archivetest::Wave(200));
    // The same association again in the folder from which sections 36 to 51 take their sounds; see
    // Expected.
    archive.Add("wav\\_odmiana_rzeczownikow\\budynek.wav", archivetest::Wave(200));
    archive.Add("wav\\szczeka.wav", archivetest::Wave(200, 0x70));
    AddScreenEntries(archive);
    // The name is fixed, so a second call in the same folder replaces the first archive. The test
    // of PrepareOwnMaterial uses this to change the standard material without changing its path.
    const std::string path = dir / "standard.dat";
    archive.Write(path);
    return path;
}

// A voice of 0 means no recording. Any other value fills the sound and, plus one, shades the
// picture, so that an entry can be traced to its word: voice 0x11 goes with the picture
// Jpeg(0x12). Words of equal voice share the same picture bytes.
OwnWord Own(const std::string& word, const std::string& association, int level, std::optional<int> category, char voice)
{
    OwnWord own;
    own.word = word;
    own.association = association;
    own.level = level;
    own.category = category;
    own.picture = Jpeg(static_cast<uint8_t>(voice + 1));
    own.pictureWidth = own.pictureHeight = 8;
    if (voice != 0) {
        own.recording = Bytes(archivetest::Wave(300, voice));
        own.recordingMs = 300;
    }
    return own;
}

// Four own words: Polish letters, associations of several words and none,
// one with a category, one ("pies") also in the standard material.
std::vector<OwnWord> OwnWords()
{
    return {
        Own("Burek", "pies sąsiada", 1, 3, 0x11),                         // sections 0 (level 1) and 30 (category 4)
        Own("pies", "szczeka", 1, std::nullopt, 0x22),                    // replaces the standard "pies" of section 0
        Own("Żaneta", "moja wnuczka z Gdańska", 20, std::nullopt, 0x33),  // section 36
        Own("łódź", "", 42, std::nullopt, 0),                             // section 25, no association, no recording
    };
}

// The association's text and recording name a section gives an own word.
std::pair<std::string, std::string> Expected(int s, const std::string& association)
{
    std::string spaced = Cp(association), underscored = spaced, three;
    std::replace(underscored.begin(), underscored.end(), ' ', '_');
    // Each space becomes three: "pies sąsiada", 12 bytes in CP1250, grows to 14.
    for (char c : spaced) three += c == ' ' ? std::string("   ") : std::string(1, c);
    if ((s >= 27 && s <= 35) || s == 52 || (s >= 23 && s <= 26) || s == 53) {
        // In these sections an empty association becomes a no-break space, 0xA0 in CP1250, both as
        // the text and as the name of the sound.
        const std::string token = underscored.empty() ? "\xA0" : underscored;
        return {token, "w:\\" + token + ".wav"};
    }
    // Text and sound differ here: the text has three spaces between words, the file name one
    // underscore. "moja wnuczka" is thus heard from "moja_wnuczka.wav" in the folder of inflected
    // forms.
    if (s >= 36 && s <= 51) return {three, "w:\\_odmiana_rzeczownikow\\" + underscored + ".wav"};
    // An empty association leaves the text empty and gives the sound name "w:\.wav".
    return {spaced, "w:\\" + spaced + ".wav"};
}

// Keeps the archive next to the sections read from it, because the nouns hold only names; Entry
// needs the archive to fetch the bytes behind them.
struct Loaded {
    std::unique_ptr<RESDATFILE> archive;
    std::vector<CPoziom> sections;
};

// A failure here is recorded but does not stop the test, so the sections returned may be too few.
// Assert their number before relying on an index.
Loaded Load(const std::string& path)
{
    Loaded loaded;
    loaded.archive = std::make_unique<RESDATFILE>(path);
    EXPECT_EQ(loaded.archive->Status(), 0) << loaded.archive->FailureReason();
    EXPECT_TRUE(CThisScenario::ReadMaterial(*loaded.archive, loaded.sections, nullptr));
    return loaded;
}

// Tries the name as given, then with its drive prefix turned into a folder: "w:\dom.wav" becomes
// "wav\dom.wav" and "v:\dom.jpg" becomes "fot\dom.jpg". A missing entry fails an expectation and
// gives empty bytes, so the caller's comparison still runs.
std::vector<uint8_t> Entry(RESDATFILE& archive, const std::string& name)
{
    int index = archive.FindEntry(name);
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    if (index < 0 && name.rfind("w:\\", 0) == 0) index = archive.FindEntry("wav\\" + name.substr(3));
    if (index < 0 && name.rfind("v:\\", 0) == 0) index = archive.FindEntry("fot\\" + name.substr(3));
    std::vector<uint8_t> bytes;
    EXPECT_GE(index, 0) << "no entry " << platform::Cp1250ToUtf8(name);
    if (index >= 0) archive.ReadEntry(index, bytes);
    return bytes;
}

// The pointers lead into section.nouns and hold only while the section lives and its list is
// unchanged. The word must already be in CP1250.
std::vector<const CRzeczownik*> NounsOf(const CPoziom& section, const std::string& word)
{
    std::vector<const CRzeczownik*> found;
    for (const CRzeczownik& noun : section.nouns) {
        if (noun.word == word) found.push_back(&noun);
    }
    return found;
}

// The own word stands once in section `s`, with its picture and association.
void ExpectOwnNoun(Loaded& loaded, int s, const OwnWord& own)
{
    SCOPED_TRACE("section " + std::to_string(s) + ", word " + own.word);
    ASSERT_LT(static_cast<size_t>(s), loaded.sections.size());
    const auto nouns = NounsOf(loaded.sections[s], Cp(own.word));
    // None would mean that the word was not placed; two, that a standard noun of the same word
    // stayed beside it, as "pies" could in section 0. The assertion leaves only this helper, and
    // the calling test goes on.
    ASSERT_EQ(nouns.size(), 1u);
    const CRzeczownik& noun = *nouns.front();
    EXPECT_EQ(noun.pictureName.find(Cp(own.word)), std::string::npos) << "picture named by the word";
    // Compared byte for byte: the composer has to store the picture as given, without encoding it
    // again.
    EXPECT_EQ(Entry(*loaded.archive, "v:\\" + noun.pictureName + ".jpg"), own.picture);
    ASSERT_EQ(noun.DescriptionCount(), 1);
    const auto [text, sound] = Expected(s, own.association);
    EXPECT_EQ(noun.DescriptionText(0), text);
    EXPECT_EQ(noun.DescriptionSound(0), sound);
    const std::vector<uint8_t> recording = Entry(*loaded.archive, sound);
    // A plain PCM WAV header takes 44 bytes, so a longer entry holds samples too. An own word
    // without a recording must still have a sound to play.
    if (!own.recording.empty()) EXPECT_EQ(recording, own.recording);
    else EXPECT_GT(recording.size(), 44u) << "a silence stands in";
}

// The status stays -1 when the tool cannot be started or is ended by a signal, which no exit code
// can be mistaken for.
struct ToolRun {
    int status = -1;
    std::string out;
};

ToolRun Brevanto(const testsupport::TempDir& dir, const std::vector<std::string>& args)
{
    const std::string tool = std::string(TARNILO_BINARY_DIR) + "/bin/brevanto";
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    // posix_spawn takes pointers to non-const characters but leaves the strings alone. tool and
    // args outlive the call, so no copies are needed; the list must end with a null pointer.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string outPath = dir / "tool.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: this action creates and empties the file, and the next opens it for
    // standard error without being able to create it.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, outPath.c_str(), O_WRONLY | O_APPEND, 0600);
    pid_t pid = 0;
    ToolRun run;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int wstatus = 0;
        // The output may be read only after the tool has ended; the wait also collects the
        // finished process.
        waitpid(pid, &wstatus, 0);
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    const auto out = platform::ReadWholeFile(outPath);
    if (out) run.out.assign(out->begin(), out->end());
    return run;
}

class OwnMaterial : public ::testing::Test {
protected:
    // The file is named after the choice, so two calls with the same choice in one test write to
    // the same path. The path comes back even when composing failed, and the error is then already
    // recorded.
    std::string Compose(MaterialChoice choice, const std::vector<OwnWord>& words, const std::string& standard)
    {
        const std::string out = dir / (std::string(host::MaterialName(choice)) + ".dat");
        std::string error;
        EXPECT_TRUE(host::ComposeOwnArchive(standard, words, choice, out, error)) << error;
        return out;
    }
    testsupport::TempDir dir;
};

TEST_F(OwnMaterial, MixedPutsEachOwnWordInItsLevelAndCategorySections)
{
    const std::vector<OwnWord> words = OwnWords();
    const std::string path = Compose(MaterialChoice::Mixed, words, WriteStandard(dir));
    Loaded loaded = Load(path);
    ASSERT_EQ(loaded.sections.size(), 54u);

    // One list per word, in the order of OwnWords. Sections do not follow the order of levels:
    // level 20 is section 36, level 42 is section 25. A category adds a second section: the value
    // 3, the fourth category, gives section 30.
    const std::vector<std::vector<int>> where = {{0, 30}, {0}, {36}, {25}};
    for (size_t w = 0; w < words.size(); ++w) {
        for (int s : where[w]) ExpectOwnNoun(loaded, s, words[w]);
        // The other direction: a word that also landed in a section not on its list fails here.
        for (int s = 0; s < 54; ++s) {
            if (std::find(where[w].begin(), where[w].end(), s) != where[w].end()) continue;
            EXPECT_TRUE(NounsOf(loaded.sections[s], Cp(words[w].word)).empty()) << words[w].word << " in " << s;
        }
    }
    // The standard material stays beside them; its "pies" gave way, and the
    // own recording of "szczeka" replaced the standard one.
    for (int s = 0; s < 54; ++s) EXPECT_EQ(NounsOf(loaded.sections[s], "dom").size(), 1u) << "section " << s;
    // Section 0 began with "dom" and "pies". The own "pies" takes the place of the standard one
    // and "Burek" joins them, which makes three, not four.
    EXPECT_EQ(loaded.sections[0].NounCount(), 3);
    EXPECT_EQ(Entry(*loaded.archive, "fot\\dom.jpg"), Jpeg(0x80));

    const ToolRun check = Brevanto(dir, {"check", path});
    EXPECT_EQ(check.status, 0) << check.out;
}

TEST_F(OwnMaterial, OwnPutsOnlyOwnWordsInEverySection)
{
    const std::vector<OwnWord> words = OwnWords();
    const std::string path = Compose(MaterialChoice::Own, words, WriteStandard(dir));
    Loaded loaded = Load(path);
    ASSERT_EQ(loaded.sections.size(), 54u);
    for (int s = 0; s < 54; ++s) {
        // With this choice a word's level and category do not limit where it goes. Four nouns, all
        // of them own words, also show that the standard "dom" is gone.
        EXPECT_EQ(loaded.sections[s].NounCount(), 4) << "section " << s;
        for (const OwnWord& own : words) ExpectOwnNoun(loaded, s, own);
    }
    const ToolRun check = Brevanto(dir, {"check", path});
    EXPECT_EQ(check.status, 0) << check.out;
}

// The sample material, with its dash lines, slash pictures and inflected
// forms: the own words join it, every standard noun of another word stays.
TEST_F(OwnMaterial, TheSampleMaterialKeepsItsNounsBesideTheOwnOnes)
{
    const std::string sample = std::string(TARNILO_BINARY_DIR) + "/bin/kel_Brevanto.dat";
    if (!platform::FileExists(sample)) GTEST_SKIP() << "the sample archive is made by make material";
    const std::vector<OwnWord> words = OwnWords();
    const std::string path = Compose(MaterialChoice::Mixed, words, sample);
    const ToolRun check = Brevanto(dir, {"check", path});
    EXPECT_EQ(check.status, 0) << check.out;

    Loaded before = Load(sample);
    Loaded after = Load(path);
    ASSERT_EQ(after.sections.size(), before.sections.size());
    std::set<std::string> ownWords;
    for (const OwnWord& own : words) ownWords.insert(Cp(own.word));
    for (size_t s = 0; s < before.sections.size(); ++s) {
        // Both lists keep the order of the section, so a standard noun that was lost, added, moved
        // or given another picture makes them differ. Words that equal an own word are left out on
        // both sides, since the own one may replace them.
        std::vector<std::string> kept, standard;
        for (const CRzeczownik& noun : before.sections[s].nouns) {
            if (!ownWords.count(noun.word)) standard.push_back(noun.word + "/" + noun.pictureName);
        }
        for (const CRzeczownik& noun : after.sections[s].nouns) {
            if (!ownWords.count(noun.word)) kept.push_back(noun.word + "/" + noun.pictureName);
        }
        EXPECT_EQ(kept, standard) << "section " << s;
    }
    ExpectOwnNoun(after, 0, words[0]);
    ExpectOwnNoun(after, 30, words[0]);
    ExpectOwnNoun(after, 36, words[2]);
    ExpectOwnNoun(after, 25, words[3]);

    const ToolRun own = Brevanto(dir, {"check", Compose(MaterialChoice::Own, words, sample)});
    EXPECT_EQ(own.status, 0) << own.out;
}

TEST_F(OwnMaterial, ASectionKeepsItsOwnWordsWithinItsBound)
{
    // Mixed: section 0 holds 2 + 197 standard nouns; two own words take the
    // place of two standard ones.
    std::vector<OwnWord> two = {Own("Ala", "", 1, std::nullopt, 0), Own("Ola", "", 1, std::nullopt, 0)};
    Loaded mixed = Load(Compose(MaterialChoice::Mixed, two, WriteStandard(dir, 197)));
    EXPECT_EQ(mixed.sections[0].NounCount(), 199);
    for (const OwnWord& own : two) ExpectOwnNoun(mixed, 0, own);

    // Own: of 201 words, the first 199 by word in every section.
    std::vector<OwnWord> many;
    for (int i = 0; i < 201; ++i) {
        OwnWord own = Own("a", "", 1, std::nullopt, 0);
        // Appends the digits of i in base 26, lowest first, padded with "a" to three letters: 0
        // gives "aaa", 27 gives "abb", 200 gives "ash". All 201 words are therefore distinct and
        // of equal length.
        for (int n = i; n > 0 || own.word.size() < 3; n /= 26) own.word += static_cast<char>('a' + n % 26);
        many.push_back(std::move(own));
    }
    // The composer must choose by word and not by position. Taking the first 199 of this reversed
    // list would drop "aba" and "aaa" and keep "azf", which the check below forbids.
    std::reverse(many.begin(), many.end());
    Loaded own = Load(Compose(MaterialChoice::Own, many, WriteStandard(dir)));
    std::vector<std::string> sorted;
    for (const OwnWord& w : many) sorted.push_back(w.word);
    std::sort(sorted.begin(), sorted.end());
    for (int s : {0, 30, 53}) {
        ASSERT_EQ(own.sections[s].NounCount(), 199);
        // Index 198 is the 199th word and the last that fits, here "aze"; index 199, "azf", is the
        // first left out.
        EXPECT_EQ(NounsOf(own.sections[s], sorted[198]).size(), 1u);
        EXPECT_TRUE(NounsOf(own.sections[s], sorted[199]).empty());
    }
}

TEST_F(OwnMaterial, ADamagedStandardArchiveGivesAnErrorAndNoFile)
{
    archivetest::RawArchive damaged;
    damaged.Add("kel_Brevanto.txt", "POZIOM\n1 a b\n").AddRaw("fot\\x.jpg", 100000, 50);
    const std::string cutShort = dir / "cut.dat";
    damaged.Write(cutShort);
    const std::string noDefinition = dir / "nodef.dat";
    archivetest::RawArchive().Add("fot\\x.jpg", "x").Write(noDefinition);
    const std::string tooShort = dir / "short.dat";
    // The length is given because the bytes contain zeros: without it the string would end after
    // the first byte.
    archivetest::RawArchive::WriteFile(tooShort, std::string("\x05\x00\x00\x00\x00\x00", 6));

    for (const std::string& standard : {cutShort, noDefinition, tooShort, dir / "missing.dat"}) {
        std::string error;
        // One path serves all four cases. A file left behind by one of them would make the later
        // ones fail too.
        const std::string out = dir / "out.dat";
        EXPECT_FALSE(host::ComposeOwnArchive(standard, OwnWords(), MaterialChoice::Mixed, out, error)) << standard;
        EXPECT_NE(error, "");
        EXPECT_FALSE(platform::PathExists(out)) << standard;
    }
    // A word that the definition file cannot carry is refused as well.
    std::string error;
    // A space separates the fields of a definition line such as "1 budynek dom", so a word with a
    // space in it would be read as two fields.
    EXPECT_FALSE(host::ComposeOwnArchive(WriteStandard(dir), {Own("dwa słowa", "", 1, std::nullopt, 0)},
                                         MaterialChoice::Own, dir / "out.dat", error));
    // The message has to quote the word in UTF-8, not in the archive's CP1250.
    EXPECT_NE(error.find("dwa słowa"), std::string::npos) << error;
}

// Tells whether a file was replaced, which its content cannot show when the same inputs are
// composed twice. This relies on composing to put a new file in place instead of rewriting the old
// one. A path that cannot be examined gives 0.
ino_t Inode(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(OwnMaterial, PrepareComposesAgainOnlyWhenTheInputsChange)
{
    // Set before the first call of PrepareOwnMaterial, so that its cache lies in the test's folder
    // and not in the user's.
    platform::SetEnv("XDG_CACHE_HOME", dir / "cache");
    const std::string standard = WriteStandard(dir);
    const std::string uid = "0123456789abcdef0123456789abcdef";
    std::vector<OwnWord> words = OwnWords();
    std::string error;
    const auto folder = host::PrepareOwnMaterial(standard, words, MaterialChoice::Mixed, uid, error);
    ASSERT_TRUE(folder) << error;
    EXPECT_EQ(*folder, dir / "cache/tarnilo/material/" + uid);
    const std::string archive = *folder + "/kel_Brevanto.dat";
    struct stat st {};
    ASSERT_EQ(::stat(folder->c_str(), &st), 0);
    // The mask drops the file type bits. Folder and archive hold a patient's own pictures and
    // recordings, so group and others must get no access.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(archive.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const ino_t first = Inode(archive);

    EXPECT_EQ(host::PrepareOwnMaterial(standard, words, MaterialChoice::Mixed, uid, error), folder);
    EXPECT_EQ(Inode(archive), first) << "composed again for the same inputs";

    // Each change of the inputs composes again.
    ino_t last = first;
    // last is captured by reference and moves on with each call, so each archive is compared with
    // the one just before it. The changes to words add up from step to step, and each call differs
    // from the previous one in a single input.
    const auto expectComposed = [&](const std::vector<OwnWord>& w, MaterialChoice choice, const char* what) {
        ASSERT_EQ(host::PrepareOwnMaterial(standard, w, choice, uid, error), folder) << error;
        EXPECT_NE(Inode(archive), last) << what;
        last = Inode(archive);
    };
    words[2].association = "moja wnuczka";
    expectComposed(words, MaterialChoice::Mixed, "an association changed");
    // Flips one bit and keeps the length, so a comparison of sizes alone would miss the change.
    words[0].recording.back() ^= 1;
    expectComposed(words, MaterialChoice::Mixed, "a recording changed");
    expectComposed(words, MaterialChoice::Own, "the choice changed");
    // Three more nouns under the same path: the standard archive has to be recognised by more than
    // its name.
    WriteStandard(dir, 3);
    expectComposed(words, MaterialChoice::Own, "the standard archive changed");
    Loaded loaded = Load(archive);
    // The changed association "moja wnuczka" must be in the archive, so a new file made from the
    // old words would fail here.
    ExpectOwnNoun(loaded, 36, words[2]);

    // The identifier becomes a folder name in the cache, so an empty one, one with a slash and one
    // that starts with a dot are all refused.
    for (const std::string bad : {"", "..", "../x", "a/b", ".hidden"}) {
        EXPECT_FALSE(host::PrepareOwnMaterial(standard, words, MaterialChoice::Mixed, bad, error)) << bad;
    }
    // This is where "../x" would lead from the material folder.
    EXPECT_FALSE(platform::PathExists(dir / "cache/tarnilo/x"));
}

}  // namespace

namespace {

// The own words of a patient, from the store tarnilo-host uses, as an
// archive of their own.
class PackOwn : public OwnMaterial {
protected:
    void SetUp() override
    {
        platform::SetEnv("XDG_CONFIG_HOME", dir / "config");  // no tarnilo.conf names another store
        // The store is local to SetUp and so is closed before a test starts the tool on the same
        // data folder.
        host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
        ASSERT_TRUE(store.Open()) << store.LastError();
        const auto anna = store.AddPatient("Anna Żak");
        // The second patient is given no words; the refusal test needs one who exists but has
        // nothing to pack.
        ASSERT_TRUE(anna && store.AddPatient("Jan Nowak"));
        for (const OwnWord& own : OwnWords()) ASSERT_TRUE(store.SaveOwnWord(*anna, own)) << store.LastError();
        standard = WriteStandard(dir);
    }
    std::string standard;
};

TEST_F(PackOwn, WritesTheWordSetThatTheCheckAccepts)
{
    const std::string out = dir / "anna.dat";
    // The name is given in lower case while the store holds it with capitals, so the search has to
    // ignore case, for the Polish letter as well.
    const ToolRun pack = Brevanto(dir, {"pack-own", "--patient", "anna żak", "--data", dir / "data", "--archive",
                                        standard, "-o", out});
    ASSERT_EQ(pack.status, 0) << pack.out;
    const ToolRun check = Brevanto(dir, {"check", out});
    EXPECT_EQ(check.status, 0) << check.out;

    Loaded loaded = Load(out);
    ASSERT_EQ(loaded.sections.size(), 54u);
    for (int s = 0; s < 54; ++s) {
        EXPECT_EQ(loaded.sections[s].NounCount(), 4) << "section " << s;
        for (const OwnWord& own : OwnWords()) ExpectOwnNoun(loaded, s, own);
    }
    // A word set: none of the standard material's pictures and recordings.
    EXPECT_LT(loaded.archive->FindEntry("fot\\dom.jpg"), 0);
    EXPECT_LT(loaded.archive->FindEntry("wav\\budynek.wav"), 0);
    // The screen's own sounds do come along, since the check looks for them.
    EXPECT_GE(loaded.archive->FindEntry("_ping_dobrze.wav"), 0);
}

TEST_F(PackOwn, RefusesWithAClearErrorAndWritesNothing)
{
    const std::string out = dir / "out.dat";
    // options follow the shared "pack-own --archive" arguments; error is only a part of the
    // expected output, so the rest of the message may change freely.
    struct Case {
        std::vector<std::string> options;
        const char* error;
    };
    // Taken before the runs, because one case names the standard archive itself as the output.
    const auto before = platform::ReadWholeFile(standard);
    const std::vector<Case> cases = {
        {{"--patient", "Ewa", "--data", dir / "data", "-o", out}, "there is no patient \"Ewa\""},
        {{"--patient", "Jan Nowak", "--data", dir / "data", "-o", out}, "has no own words"},
        {{"--patient", "Anna Żak", "--data", dir / "nothing", "-o", out}, "there is no store at"},
        {{"--patient", "Anna Żak", "--store", "sqlite:" + dir / "none.db", "-o", out}, "there is no store at"},
        {{"--patient", "Anna Żak", "--data", dir / "data", "-o", dir / "no/such/folder.dat"}, "folder.dat"},
        {{"--patient", "Anna Żak", "--data", dir / "data", "-o", standard}, "is the standard archive itself"},
        {{"--patient", "Anna Żak", "--data", dir / "data"}, "-o FILE is needed"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"pack-own", "--archive", standard};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = Brevanto(dir, args);
        // A tool that crashed or never started gives -1 and passes this line as well; the message
        // checked next is what shows a proper refusal.
        EXPECT_NE(run.status, 0) << c.error;
        EXPECT_NE(run.out.find(c.error), std::string::npos) << run.out;
        EXPECT_FALSE(platform::PathExists(out)) << c.error;
    }
    EXPECT_EQ(platform::ReadWholeFile(standard), before) << "the standard archive was changed";
}

}  // namespace
