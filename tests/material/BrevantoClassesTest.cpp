// The material model: description accumulation across lines of the same word
// (in small and in large sections), the duplicate-text rule, index clamping and value semantics of copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "material/BrevantoClasses.h"

namespace {

COpis D(const std::string& text)
{
    return {text, "w:\\" + text + ".wav"};
}

std::vector<std::string> Texts(const CRzeczownik& noun)
{
    std::vector<std::string> out;
    for (const COpis& d : noun.descriptions) out.push_back(d.text);
    return out;
}

// One noun line as the loader adds it: the noun, then its descriptions to
// every noun of that word.
void AddLine(CPoziom& section, const std::string& word, const std::vector<std::string>& descriptions)
{
    const CRzeczownik noun(word, word);
    section.AddNoun(noun);
    for (const auto& d : descriptions) section.AddDescriptionToWord(noun, D(d));
}

TEST(CPoziom, DescriptionsOfLaterLinesReachEarlierEntriesOfTheSameWord)
{
    CPoziom section;
    AddLine(section, "W", {"d1"});
    AddLine(section, "X", {"x"});
    AddLine(section, "W", {"d2"});
    AddLine(section, "W", {"d1"});

    ASSERT_EQ(section.NounCount(), 4);
    EXPECT_EQ(Texts(section.GetNoun(0)), (std::vector<std::string>{"d1", "d2"}));
    EXPECT_EQ(Texts(section.GetNoun(1)), (std::vector<std::string>{"x"}));
    EXPECT_EQ(Texts(section.GetNoun(2)), (std::vector<std::string>{"d2", "d1"}));
    EXPECT_EQ(Texts(section.GetNoun(3)), (std::vector<std::string>{"d1"}));
}

TEST(CPoziom, ALargeSectionGivesTheSameNounsAndDescriptionsAsASmallOne)
{
    // 300 lines of 7 words (so past the size where the section keeps an
    // index of its words), then the same rule as above checked for each noun:
    // a noun has the descriptions of its own and every later line of its
    // word, in line order, each text once.
    CPoziom section;
    const auto word = [](int line) { return "w" + std::to_string(line % 7); };
    const auto text = [](int line) { return "d" + std::to_string(line % 11); };
    for (int line = 0; line < 300; ++line) AddLine(section, word(line), {text(line)});
    ASSERT_EQ(section.NounCount(), 300);
    for (int k = 0; k < 300; ++k) {
        std::vector<std::string> expected;
        for (int line = k; line < 300; ++line)
            if (word(line) == word(k) && std::find(expected.begin(), expected.end(), text(line)) == expected.end())
                expected.push_back(text(line));
        EXPECT_EQ(section.GetNoun(k).word, word(k));
        EXPECT_EQ(Texts(section.GetNoun(k)), expected) << k;
    }
    // Cleared and filled again, the section starts afresh.
    section.Clear();
    for (int line = 0; line < 100; ++line) AddLine(section, "z" + std::to_string(line), {"a"});
    AddLine(section, "z5", {"b"});
    EXPECT_EQ(Texts(section.GetNoun(5)), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Texts(section.GetNoun(6)), (std::vector<std::string>{"a"}));
}

TEST(CRzeczownik, SameTextIsAddedOnceButOtherCaseIsAnotherText)
{
    CRzeczownik noun("kot", "kot");
    noun.AddDescription({"mruczy", "w:\\mruczy.wav"});
    noun.AddDescription({"mruczy", "w:\\inny.wav"});
    noun.AddDescription({"Mruczy", "w:\\Mruczy.wav"});
    ASSERT_EQ(noun.DescriptionCount(), 2);
    EXPECT_EQ(noun.DescriptionSound(0), "w:\\mruczy.wav");
    EXPECT_EQ(noun.DescriptionText(1), "Mruczy");
}

TEST(CRzeczownik, DescriptionIndexOutOfRangeFallsBackToTheFirst)
{
    CRzeczownik noun("pies", "pies");
    noun.AddDescription(D("szczeka"));
    noun.AddDescription(D("gryzie"));
    for (int index : {5, 2, -1}) {
        EXPECT_EQ(noun.DescriptionText(index), "szczeka") << index;
        EXPECT_EQ(noun.DescriptionSound(index), "w:\\szczeka.wav") << index;
    }
    EXPECT_EQ(noun.DescriptionText(1), "gryzie");

    const CRzeczownik bare("dom", "dom");
    EXPECT_EQ(bare.DescriptionText(0), "");
    EXPECT_EQ(bare.DescriptionSound(3), "");
}

TEST(CRzeczownik, ClearEmptiesEverything)
{
    CRzeczownik noun("pies", "pies2");
    noun.AddDescription(D("szczeka"));
    noun.Clear();
    EXPECT_EQ(noun.word, "");
    EXPECT_EQ(noun.pictureName, "");
    EXPECT_EQ(noun.DescriptionCount(), 0);
}

TEST(CPoziom, GetNounClampsAndAnEmptySectionGivesAnEmptyNoun)
{
    CPoziom section;
    const CRzeczownik empty = section.GetNoun(0);
    EXPECT_EQ(empty.word, "");
    EXPECT_EQ(empty.pictureName, "");
    EXPECT_EQ(empty.DescriptionCount(), 0);

    AddLine(section, "kot", {"mruczy"});
    AddLine(section, "pies", {"szczeka"});
    EXPECT_EQ(section.GetNoun(2).word, "kot");
    EXPECT_EQ(section.GetNoun(-1).word, "kot");
    EXPECT_EQ(section.GetNoun(1).word, "pies");
}

TEST(CPoziom, CopiesAreIndependent)
{
    CPoziom section;
    AddLine(section, "kot", {"mruczy"});
    CPoziom copy = section;
    copy.Clear();
    ASSERT_EQ(section.NounCount(), 1);
    EXPECT_EQ(section.GetNoun(0).DescriptionText(0), "mruczy");

    CRzeczownik noun = section.GetNoun(0);
    noun.AddDescription(D("śpi"));
    EXPECT_EQ(section.GetNoun(0).DescriptionCount(), 1);
}

}  // namespace
