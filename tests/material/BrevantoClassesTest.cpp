// The material model: description accumulation across lines of the same word,
// the duplicate-text rule, index clamping and value semantics of copies.
#include <gtest/gtest.h>

#include "material/BrevantoClasses.h"

namespace {

COpis D(const std::string& text) { return {text, "w:\\" + text + ".wav"}; }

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
