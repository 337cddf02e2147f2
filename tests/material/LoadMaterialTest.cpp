// Loading the definition file: the examples of every line form, the section
// kinds, the overrides, the lines that are skipped (and that the rest of the
// file still loads), line ends, headers, and the log lines of the outcome.
#include <gtest/gtest.h>

#include "material/ScenarioFixture.h"
#include "platform/Cp1250.h"

namespace {

using testsupport::InSection;

// Feeds definition text to the loader and compares the nouns it builds with literals. Describe
// turns a loaded noun into an Expected, ExpectNoun compares the two field by field, and the tests
// pick the nouns out of scenario->sections. Load has to come first: it returns the scenario and
// leaves its result in loaded, which the tests check before they index a section. The last tests
// look at the outcome itself, through the log text and MaterialLoaded.
struct Expected {
    std::string word;
    std::string picture;
    std::vector<std::pair<std::string, std::string>> descriptions;  // text, sound
};

// Loaded strings are CP1250 bytes while the literals here are UTF-8, so a string with Polish
// letters has to pass through this before it can match.
std::string U(const std::string& cp1250)
{
    return platform::Cp1250ToUtf8(cp1250);
}

Expected Describe(const CRzeczownik& noun)
{
    Expected e{U(noun.word), U(noun.pictureName), {}};
    for (const COpis& d : noun.descriptions) e.descriptions.emplace_back(U(d.text), U(d.soundPath));
    return e;
}

// EXPECT instead of ASSERT reports all wrong fields of a noun at once; context names the input,
// since the failing line is the same for all callers.
void ExpectNoun(const CRzeczownik& noun, const Expected& want, const std::string& context)
{
    const Expected got = Describe(noun);
    EXPECT_EQ(got.word, want.word) << context;
    EXPECT_EQ(got.picture, want.picture) << context;
    EXPECT_EQ(got.descriptions, want.descriptions) << context;
}

// Adds nothing of its own: Load, Make, LogText, loaded, app, dir and headless come from the
// fixture.
class LoadMaterial : public testsupport::ScenarioFixture {};

struct LineCase {
    // Zero-based index into scenario->sections. It decides the form, so the same text gives a noun
    // in section 10 and none in section 30.
    int section;
    std::string line;
    std::optional<Expected> noun;  // nothing: the line adds no noun
};

TEST_F(LoadMaterial, EachLineFormInItsSection)
{
    // Forms differ in what the last counted tokens mean. In section 3 the last one is the word,
    // with the description before it; sections 24 and 53 take the last two as word and
    // description. Just the first ",_" is replaced: a,_b,_c gives the text "a, b,_c" and the file
    // name "a b,_c". Ten tokens count, so in "1 a b c d e f g h i j" the word is i. The word
    // abcdefghijklmnó has 15 letters but 16 bytes in UTF-8, so it fits only if measured in CP1250.
    const std::vector<LineCase> cases = {
        // The examples of the format.
        {3, "1 szczeka pies", Expected{"pies", "pies", {{"szczeka", "w:\\szczeka.wav"}}}},
        {3, "1 mały pies - psy /pies2", Expected{"pies", "pies2", {{"mały", "w:\\mały.wav"}}}},
        {24, "1 kot miauczy,_mruczy", Expected{"kot", "kot", {{"miauczy, mruczy", "w:\\miauczy mruczy.wav"}}}},
        {30, "1 mleko kawa herbata (filizanka)",
         Expected{"herbata", "filizanka", {{"mleko", "w:\\mleko.wav"}, {"kawa", "w:\\kawa.wav"}}}},
        {40, "1 nie ma kota (kot)", Expected{"kota", "kot", {{"nie   ma", "w:\\_odmiana_rzeczownikow\\nie_ma.wav"}}}},
        // Dash lines: form D in the level sections, ignored elsewhere.
        {10, "1 duży dom - domy", Expected{"dom", "dom", {{"duży", "w:\\duży.wav"}}}},
        {30, "1 duży dom - domy", std::nullopt},
        {24, "1 duży dom - domy", std::nullopt},
        {0, "1 dom - domy", Expected{"dom", "dom", {{"", "w:\\.wav"}}}},
        {0, "1 bardzo duży, stary dom - domy",
         Expected{"dom", "dom", {{"bardzo duży, stary", "w:\\bardzo duży, stary.wav"}}}},
        // The bracket token ends the counted tokens.
        {5, "1 (rysunek) pies kot", Expected{"1", "rysunek", {{"", "w:\\.wav"}}}},
        {0, "1 kot", Expected{"kot", "kot", {{"", "w:\\.wav"}}}},
        {0, "1 mruczy, śpi kot", Expected{"kot", "kot", {{"mruczy, śpi", "w:\\mruczy śpi.wav"}}}},
        {0, "1 a,_b,_c kot", Expected{"kot", "kot", {{"a, b,_c", "w:\\a b,_c.wav"}}}},
        // Form C: the picture is the token behind the counted ones.
        {45, "1 nie ma psa", Expected{"psa", "", {{"nie   ma", "w:\\_odmiana_rzeczownikow\\nie_ma.wav"}}}},
        {45, "1 psa (()kot) (x)", Expected{"psa", "kot", {{"", "w:\\_odmiana_rzeczownikow\\.wav"}}}},
        {36, "1 bez kota /kot", Expected{"kota", "/kot", {{"bez", "w:\\_odmiana_rzeczownikow\\bez.wav"}}}},
        // Form A2 in the sets sections below 36 and in section 52.
        {52, "1 mleko,_białe kawa", Expected{"kawa", "kawa", {{"mleko, białe", "w:\\mleko białe.wav"}}}},
        {27, "1 kawa", Expected{"kawa", "kawa", {}}},
        // Form B in 23 to 26 and from 53 on; the override replaces the picture.
        {23, "1 kot mruczy /kocur", Expected{"kot", "kocur", {{"mruczy", "w:\\mruczy.wav"}}}},
        {53, "1 a b kot mruczy", Expected{"kot", "kot", {{"mruczy", "w:\\mruczy.wav"}}}},
        {53, "kot mruczy (kocur)", Expected{"kot", "kocur", {{"mruczy", "w:\\mruczy.wav"}}}},
        // An empty bracket override keeps the word as the picture.
        {0, "1 mruczy kot ()", Expected{"kot", "kot", {{"mruczy", "w:\\mruczy.wav"}}}},
        // Eleven tokens: the eleventh is not read.
        {0, "1 a b c d e f g h i j", Expected{"i", "i", {{"a b c d e f g h", "w:\\a b c d e f g h.wav"}}}},
        // Too few counted tokens for the form.
        {24, "kot", std::nullopt},
        {24, "kot (kocur)", std::nullopt},
        {0, "- domy", std::nullopt},
        {0, "(obraz) kot", std::nullopt},
        {0, "/kot", std::nullopt},
        // A word of 15 letters fits the cells, one of 16 does not.
        {0, "1 opis abcdefghijklmnó", Expected{"abcdefghijklmnó", "abcdefghijklmnó", {{"opis", "w:\\opis.wav"}}}},
        {0, "1 opis abcdefghijklmnop", std::nullopt},
    };
    for (const LineCase& c : cases) {
        const std::string context = "section " + std::to_string(c.section) + ": " + c.line;
        const auto scenario = Load(InSection(c.section, c.line));
        ASSERT_TRUE(loaded) << context;
        // A header opens a section, so index 3 needs four of them. ASSERT ends the test before an
        // index past the end could be used.
        ASSERT_EQ(scenario->sections.size(), static_cast<size_t>(c.section + 1)) << context;
        const CPoziom& section = scenario->sections[c.section];
        // A line that adds no noun still leaves its section in place, only empty; continue keeps
        // the case away from GetNoun(0).
        if (!c.noun) {
            EXPECT_EQ(section.NounCount(), 0) << context;
            continue;
        }
        ASSERT_EQ(section.NounCount(), 1) << context;
        ExpectNoun(section.GetNoun(0), *c.noun, context);
    }
}

TEST_F(LoadMaterial, LineEndsBlanksAndHeaders)
{
    // POZIOM with words behind it is still a header, and ZESTAWY opens a section too, which makes
    // two. In small letters, poziom is an ordinary line with one token: it becomes a noun with an
    // empty description and therefore the sound path "w:\.wav".
    const std::string text =
        "POZIOM 1 dalsze słowa\r\n"
        "1 szczeka pies\r\n"
        "\r\n"
        "   \t\n"
        "poziom\n"
        "ZESTAWY\n"
        "1 mruczy kot";  // no line feed at the end
    const auto scenario = Load(text);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(scenario->sections.size(), 2u);
    // Two nouns also show that the empty line and the line of blanks and a tab add nothing.
    ASSERT_EQ(scenario->sections[0].NounCount(), 2);
    ExpectNoun(scenario->sections[0].GetNoun(0), {"pies", "pies", {{"szczeka", "w:\\szczeka.wav"}}}, "CR LF line");
    ExpectNoun(scenario->sections[0].GetNoun(1), {"poziom", "poziom", {{"", "w:\\.wav"}}}, "small letters");
    ASSERT_EQ(scenario->sections[1].NounCount(), 1);
    ExpectNoun(scenario->sections[1].GetNoun(0), {"kot", "kot", {{"mruczy", "w:\\mruczy.wav"}}}, "last line");
}

TEST_F(LoadMaterial, SkippedLinesDoNotStopTheRest)
{
    // Trailing blanks add length but no tokens, so the length alone decides whether the line
    // loads.
    const auto padded = [](std::string line, size_t length) {
        line.resize(length, ' ');
        return line;
    };
    // Both limits are met from either side: a token of 39 bytes loads and one of 40 drops its
    // line, a line of 9998 characters loads and one of 9999 is dropped. The CR does not count, as
    // 9998 characters followed by CR LF still load.
    const std::string text =
        "1 szczeka pies\n"  // before any header
        "POZIOM\n"
        "1 " +
        std::string(40, 'x') + " kot\n" + "1 " + std::string(39, 'o') + " kot\n" + padded("1 szczeka kot", 9999) +
        "\n" + padded("1 mruczy kot", 9998) + "\n" + padded("1 szczeka kot", 9999) + "\r\n" +
        padded("1 miauczy kot", 9998) + "\r\n" + "1 koń";
    const auto scenario = Load(text);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(scenario->sections.size(), 1u);
    const CPoziom& section = scenario->sections[0];
    // Of eight noun lines four are dropped: the one before the header, the one with the 40-byte
    // token and the two of 9999 characters. The description szczeka stands only in dropped lines,
    // so it must not turn up below.
    ASSERT_EQ(section.NounCount(), 4);
    ExpectNoun(section.GetNoun(0),
               {"kot",
                "kot",
                {{std::string(39, 'o'), "w:\\" + std::string(39, 'o') + ".wav"},
                 {"mruczy", "w:\\mruczy.wav"},
                 {"miauczy", "w:\\miauczy.wav"}}},
               "39-byte token");
    ExpectNoun(section.GetNoun(1), {"kot", "kot", {{"mruczy", "w:\\mruczy.wav"}, {"miauczy", "w:\\miauczy.wav"}}},
               "line of 9998 characters");
    ExpectNoun(section.GetNoun(2), {"kot", "kot", {{"miauczy", "w:\\miauczy.wav"}}},
               "line of 9998 characters before CR LF");
    EXPECT_EQ(U(section.GetNoun(3).word), "koń");
}

TEST_F(LoadMaterial, TheSameWordOnThreeLinesAccumulatesDescriptions)
{
    // A line also hands its description to the earlier nouns of the same word, unless they have it
    // already, while its own noun starts with that description alone. The second line makes noun 0
    // d1, d2. The third adds d1 to noun 1 but not to noun 0, and noun 2 holds just d1.
    const auto scenario = Load(InSection(0, "1 d1 W\n1 d2 W\n1 d1 W"));
    ASSERT_TRUE(loaded);
    const CPoziom& section = scenario->sections[0];
    ASSERT_EQ(section.NounCount(), 3);
    const auto texts = [&](int k) {
        std::vector<std::string> out;
        for (const COpis& d : section.GetNoun(k).descriptions) out.push_back(d.text);
        return out;
    };
    EXPECT_EQ(texts(0), (std::vector<std::string>{"d1", "d2"}));
    EXPECT_EQ(texts(1), (std::vector<std::string>{"d2", "d1"}));
    EXPECT_EQ(texts(2), (std::vector<std::string>{"d1"}));
}

TEST_F(LoadMaterial, OutcomeIsLogged)
{
    const auto ok = Load("POZIOM\n1 szczeka pies\n");
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(ok->MaterialLoaded());
    // The whole log is compared, so an additional line fails the test as well as a changed one.
    EXPECT_EQ(LogText(),
              "09:00:00 > Rozpoczęcie ładowania zasobów.\r\n"
              "09:00:00 > Ładowanie zasobów zakończone pomyślnie.\r\n");
}

TEST_F(LoadMaterial, FileWithoutHeadersLoadsWithNoSections)
{
    // The noun line is dropped for want of a section, yet the load succeeds: loaded does not
    // promise that sections[0] exists.
    const auto scenario = Load("1 szczeka pies\n\n");
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(scenario->sections.empty());
}

TEST_F(LoadMaterial, MissingDefinitionOrArchiveFails)
{
    {
        // The archive itself opens, with status 0, but holds no definition, so the failure shows
        // only in LoadMaterial.
        const auto scenario = Make(std::nullopt, {{"fot\\pies.jpg", "x"}});
        EXPECT_EQ(scenario->ArchiveStatus(), 0);
        EXPECT_FALSE(scenario->LoadMaterial());
        EXPECT_FALSE(scenario->MaterialLoaded());
        EXPECT_TRUE(scenario->sections.empty());
    }
    // Has to precede the constructor: ArchiveStatus is -1 before LoadMaterial is even called.
    app.SetExeName(dir / "elsewhere/tarnilo-host");
    CThisScenario noArchive(app);
    EXPECT_EQ(noArchive.ArchiveStatus(), -1);
    EXPECT_FALSE(noArchive.LoadMaterial());
    // One line per failed call, without the start line that a successful load writes first.
    EXPECT_EQ(LogText(),
              "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r\n"
              "09:00:00 > Wystąpił błąd przy ładowaniu zasobów.\r\n");
    EXPECT_TRUE(headless.boxes().Boxes().empty());
}

}  // namespace
