// The letter rules: the length of the first syllable, the two-letter units
// and the text of the letters still to write.
#include <gtest/gtest.h>

#include "engine/CLiterowanyWyraz.h"
#include "platform/Cp1250.h"
#include "screen/WordRules.h"

namespace {

std::string Cp(const std::string& utf8)
{
    return platform::Utf8ToCp1250(utf8);
}

TEST(WordRules, FirstSyllableLength)
{
    const std::pair<const char*, int> cases[] = {
        {"mama", 2},
        {"okno", 2},
        {"szafa", 3},
        {"auto", 2},
        {"pies", 1},
        // A two-letter unit before the second vowel group stays with it.
        {"kasza", 2},
        // No second vowel group: the first letter, or a two-letter unit.
        {"kot", 1},
        {"szt", 2},
        {"a", 1},
        // Two vowels that touch: the syllable ends after the first.
        {"oaza", 1},
        // Vowels are found on the small letters.
        {"MAMA", 2},
    };
    for (const auto& [word, length] : cases) {
        EXPECT_EQ(screen::FirstSyllableLength(CLiterowanyWyraz(Cp(word)).letters), length) << word;
    }
}

TEST(WordRules, VowelsAndTwoLetterUnitsIgnoreCase)
{
    EXPECT_TRUE(screen::IsVowel(Cp("Ó")));
    EXPECT_TRUE(screen::IsVowel(Cp("ę")));
    EXPECT_FALSE(screen::IsVowel("k"));
    EXPECT_TRUE(screen::IsTwoLetterUnit("S", "z"));
    EXPECT_TRUE(screen::IsTwoLetterUnit("d", Cp("Ź")));
    EXPECT_FALSE(screen::IsTwoLetterUnit("z", "s"));
}

TEST(WordRules, LetterListText)
{
    const std::vector<std::string> mama = {"m", "a", "m", "a"};
    struct Case {
        std::vector<std::string> written;
        std::string text;
        size_t listed;
    };
    const Case cases[] = {
        {{"", "", "", ""}, " m,2 a,2 ", 4},
        {{"m", "", "", ""}, " m; a,2 ", 3},
        // A letter written in the wrong cell counts all the same.
        {{"", "", "", "m"}, " m; a,2 ", 3},
        {{"m", "a", "m", "a"}, " ", 0},
        // Written letters beyond the word's share give nothing.
        {{"a", "a", "a", ""}, " m,2 ", 2},
    };
    for (const Case& c : cases) {
        std::string text;
        std::vector<std::string> list;
        screen::LetterListText(mama, c.written, text, list);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(list.size(), c.listed);
    }
    // Case is ignored when letters are compared; the text keeps the word's.
    std::string text;
    std::vector<std::string> list;
    screen::LetterListText({"A", "l", "a"}, {"", "", ""}, text, list);
    EXPECT_EQ(text, " A,2 l; ");
}

}  // namespace

TEST(WordRules, JudgeAnswer)
{
    struct Case {
        const char* word;
        std::vector<const char*> written;
        bool wholeWord;
        bool correct;
        std::vector<int> wrong;
        std::vector<int> right;
    };
    const Case cases[] = {
        {"kot", {"k", "o", "t"}, false, true, {}, {0, 1, 2}},
        {"kot", {"k", "o", "t"}, true, true, {}, {}},
        // Case never makes a letter wrong, Polish letters included.
        {"żaba", {"Ż", "A", "b", "a"}, false, true, {}, {0, 1, 2, 3}},
        // Letter by letter: the right letters become given, the wrong ones are named.
        {"kot", {"k", "a", "t"}, false, false, {1}, {0, 2}},
        // As a whole: the same answer is wrong and gives nothing.
        {"kot", {"k", "a", "t"}, true, false, {1}, {}},
        // An empty cell, and cells never written, are wrong.
        {"kot", {"k", "", "t"}, false, false, {1}, {0, 2}},
        {"kot", {"k"}, false, false, {1, 2}, {0}},
        // A Polish letter is not its plain neighbour.
        {"ćma", {"c", "m", "a"}, false, false, {0}, {1, 2}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> expected = CLiterowanyWyraz(Cp(c.word)).letters;
        std::vector<std::string> written;
        for (const char* w : c.written) written.push_back(Cp(w));
        const screen::AnswerJudgement j = screen::JudgeAnswer(expected, written, c.wholeWord);
        EXPECT_EQ(j.correct, c.correct) << c.word << " whole " << c.wholeWord;
        EXPECT_EQ(j.wrongCells, c.wrong) << c.word << " whole " << c.wholeWord;
        EXPECT_EQ(j.rightCells, c.right) << c.word << " whole " << c.wholeWord;
    }
}
