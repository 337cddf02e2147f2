// Where the on-screen letters stand: for every word of the sample material,
// on three screen sizes and in each letter-panel mode (whole alphabet,
// missing vowels, scrambled letters), every visible key lies on the screen;
// and a scrambled row that fits keeps its place under the cells.
#include <fstream>
#include <set>
#include <sstream>

#include "screen/TrainingFixture.h"

namespace {

using namespace screentest;

enum class Mode { Alphabet, Vowels, Scrambled };

class LetterRow : public TrainingFixture {
protected:
    void Choose(Mode mode)
    {
        // All off first: the panel's rules tie the three boxes together.
        for (tk::CheckBox* box :
             {panel->CkLiteryNaEkranie, panel->CkBrakujaceSamogloski, panel->CkRozsypankaLiterowa}) {
            box->SetChecked(false);
        }
        (mode == Mode::Alphabet ? panel->CkLiteryNaEkranie
         : mode == Mode::Vowels ? panel->CkBrakujaceSamogloski
                                : panel->CkRozsypankaLiterowa)
            ->SetChecked(true);
    }
    /// The screen rectangles of the visible keys that do not lie wholly on
    /// the screen, as text.
    std::string KeysOffTheScreen() const
    {
        std::string out;
        const TKbdPanel& keys = *form->letterPanel;
        const int dx = form->PCenter->Left() + form->PParent->Left();
        const int dy = form->PCenter->Top() + form->PParent->Top();
        for (int i = 0; i < TKbdPanel::SlotCount; ++i) {
            const tk::Shape& key = keys.KeyShape(i);
            if (!keys.SlotVisible(i) || !key.Visible()) continue;
            const int left = dx + key.Left();
            const int top = dy + key.Top();
            if (left < 0 || top < 0 || left + key.Width() > form->Width() || top + key.Height() > form->Height()) {
                out += " " + Utf(keys.KeyLabel(i).Caption()) + "@" + std::to_string(left) + ".." +
                       std::to_string(left + key.Width());
            }
        }
        return out;
    }
};

/// The sample material's definition file without its notes (UTF-8).
std::string SampleDefinition()
{
    std::ifstream in(std::string(TARNILO_SOURCE_DIR) + "/data/material/kel_Brevanto.txt");
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') text += line + "\n";
    }
    return text;
}

TEST_F(LetterRow, EveryKeyOfEverySampleWordLiesOnTheScreen)
{
    // The words as the module reads them from the sample's definition file.
    Start(SampleDefinition());
    std::set<std::string> unique;
    for (const CPoziom& section : form->scenario.sections) {
        for (int k = 0; k < section.NounCount(); ++k) unique.insert(Utf(section.GetNoun(k).word));
    }
    ASSERT_GT(unique.size(), 300u);
    ASSERT_EQ(unique.count("samochodzikiem"), 1u);
    std::vector<std::pair<std::string, std::string>> nouns;
    for (const std::string& word : unique) nouns.emplace_back("opis", word);
    FinalizeScriptForms();
    Start(LevelOne(nouns));

    const std::pair<int, int> sizes[] = {{800, 600}, {1024, 768}, {1280, 800}};
    for (const auto& [width, height] : sizes) {
        app.GetScreen().SetSize(width, height);
        for (const Mode mode : {Mode::Alphabet, Mode::Vowels, Mode::Scrambled}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " mode " << static_cast<int>(mode));
            Choose(mode);
            std::set<std::string> seen;
            Run([&] {
                PassOpening();
                ASSERT_EQ(form->Width(), width);
                for (size_t i = 0; i < unique.size(); ++i) {
                    ASSERT_NE(form->letterPanel, nullptr);
                    const std::string word = Utf(Word());
                    seen.insert(word);
                    EXPECT_EQ(KeysOffTheScreen(), "") << word;
                    Key(tk::VK_ADD);  // the next word at once
                }
                Key(tk::VK_ESCAPE);
                Key(tk::VK_ESCAPE);
            });
            EXPECT_EQ(seen, unique);
        }
    }
}

TEST_F(LetterRow, AScrambledRowThatFitsStaysCentredUnderTheCells)
{
    Start(LevelOne({{"szczeka", "pies"}}));
    Choose(Mode::Scrambled);
    Run([&] {
        PassOpening();
        const TKbdPanel& keys = *form->letterPanel;
        const int b = keys.RunWidth(4);
        const int d = 4 * (form->cellBoxes[0]->Width() - 2) + 2;
        EXPECT_EQ(form->PParent->Left(), form->cellBoxes[0]->Left() + d / 2 - b / 2);
        EXPECT_EQ(KeysOffTheScreen(), "");
    });
}

}  // namespace
