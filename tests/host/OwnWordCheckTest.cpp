// The own word's check: letters the patient can write on the keyboard and
// the letter panel, as many as the screen has cells; an association the
// definition file can carry; a level and a category that exist. Each
// refusal says why in both languages, naming what is in the way.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "words/OwnWordCheck.h"

namespace {

struct Case {
    std::string text;
    // Empty: taken; otherwise a part of both the Polish and the English reason.
    std::string polish, english;
};

void ExpectVerdict(const std::optional<host::Refusal>& verdict, const Case& c)
{
    if (c.polish.empty()) {
        EXPECT_FALSE(verdict) << verdict->english;
        return;
    }
    ASSERT_TRUE(verdict);
    EXPECT_NE(verdict->polish.find(c.polish), std::string::npos) << verdict->polish;
    EXPECT_NE(verdict->english.find(c.english), std::string::npos) << verdict->english;
}

TEST(OwnWordCheck, AWordIsLettersThePatientCanWriteAndTheScreenShows)
{
    const Case cases[] = {
        {"kot", "", ""},
        {"Burek", "", ""},
        {"ŻÓŁĆgęśląjaźń", "", ""},
        {"abcdefghijklmnó", "", ""},  // fifteen letters, two bytes in the last one
        {"abcdefghijklmnóp", "liter: 16", "16 letters"},
        {"", "Wpisz", "empty"},
        {"pan Jan", "bez spacji", "space"},
        {"kot\t", "U+0009", "U+0009"},
        {"ko\x1b[2J", "U+001B", "U+001B"},
        {"Xawery", "„X”", "\"X\" is not on the exercise's letter panel"},
        {"video", "„v”", "\"v\""},
        {"kot2", "„2”", "\"2\""},
        {"kot-pies", "„-”", "\"-\""},
        {"café", "„é” (U+00E9)", "\"é\" (U+00E9)"},
        {"a\xCC\xA8", "U+0328", "U+0328"},  // ą written as a and a combining ogonek
        {"kot\xC2\xA0", "U+00A0", "U+00A0"},
        {"pi\xC3\x28", "UTF-8", "UTF-8"},
        {"\xC0\xAF", "UTF-8", "UTF-8"},  // an overlong "/"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectVerdict(host::CheckOwnWord(c.text), c);
    }
}

TEST(OwnWordCheck, AnAssociationIsUpToSevenWordsTheDefinitionFileCanCarry)
{
    const std::string word39(39, 'a');
    const Case cases[] = {
        {"", "", ""},
        {"nasz pies", "", ""},
        {"pies który szczeka na listonosza co dzień!", "", ""},  // seven words
        {"ząb? tak-nie " + word39, "", ""},
        {"raz dwa trzy cztery pięć sześć siedem osiem", "słów: 8", "8 words"},
        {"za " + word39 + "a", "za długie", "longer than 39"},
        {"ząbżółć" + std::string(32, 'x') + "ę", "za długie", "longer than 39"},  // 40 bytes in the code page
        {" pies", "jedna spacja", "single spaces"},
        {"pies ", "jedna spacja", "single spaces"},
        {"nasz  pies", "jedna spacja", "single spaces"},
        {"nasz - pies", "myślnik", "\"-\""},
        {"nasz pies (Burek)", "„(”", "\"(\""},
        {"on/ona", "„/”", "\"/\""},
        {"a\\b", "„\\”", "\"\\\""},
        {"pies, kot", "„,”", "\",\""},
        {"pies_kot", "„_”", "\"_\""},
        {"pies\nkot", "U+000A", "U+000A"},
        {"nasz\xC2\xA0pies", "U+00A0", "U+00A0"},
        {"pies 🐕", "(U+1F415)", "(U+1F415)"},
        {"pies \xFF", "UTF-8", "UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectVerdict(host::CheckAssociation(c.text), c);
    }
}

TEST(OwnWordCheck, APlacementIsALevelAndACategoryThatExist)
{
    struct Placement {
        int level;
        std::optional<int> category;
        const char* english;  // empty: taken
    };
    const Placement cases[] = {
        {1, std::nullopt, ""},           {43, 26, ""},           {20, 0, ""},
        {0, std::nullopt, "no level 0"}, {44, 3, "no level 44"}, {5, -1, "no category -1"},
        {5, 27, "no category 27"},
    };
    for (const Placement& p : cases) {
        SCOPED_TRACE(p.level);
        const auto verdict = host::CheckPlacement(p.level, p.category);
        if (std::string(p.english).empty()) {
            EXPECT_FALSE(verdict) << verdict->english;
        } else {
            ASSERT_TRUE(verdict);
            EXPECT_NE(verdict->english.find(p.english), std::string::npos) << verdict->english;
            EXPECT_FALSE(verdict->polish.empty());
        }
    }
}

}  // namespace
