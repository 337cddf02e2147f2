// Where the on-screen letters stand: for every word of the sample material,
// on four screen sizes and in each letter-panel mode (whole alphabet,
// missing vowels, scrambled letters), every visible key and every cell with
// its frame lies on the screen, no key covers a cell, and the cells move
// from their place only to clear the keys; and a scrambled row that fits
// keeps its place under the cells.
#include <algorithm>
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
    /// The screen rectangles of the visible keys.
    std::vector<std::pair<std::string, tk::Rect>> VisibleKeys() const
    {
        std::vector<std::pair<std::string, tk::Rect>> out;
        const TKbdPanel& keys = *form->letterPanel;
        for (int i = 0; i < TKbdPanel::SlotCount; ++i) {
            const tk::Shape& key = keys.KeyShape(i);
            if (!keys.SlotVisible(i) || !key.Visible()) continue;
            out.emplace_back(Utf(keys.KeyLabel(i).Caption()), OnScreen(key));
        }
        return out;
    }
    /// The screen rectangle of a control on the form.
    tk::Rect OnScreen(const tk::Control& c) const
    {
        tk::Rect r{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
        for (const tk::Control* p = c.Parent(); p != nullptr && p != form; p = p->Parent()) {
            r = {r.left + p->Left(), r.top + p->Top(), r.right + p->Left(), r.bottom + p->Top()};
        }
        return r;
    }
    static std::string Text(const tk::Rect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + ".." + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }
    static bool Inside(const tk::Rect& r, int width, int height)
    {
        return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
    }
    static bool Overlap(const tk::Rect& a, const tk::Rect& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
    /// What stands wrong, as text: visible keys off the screen, cells (with
    /// the frame drawn round the current cell) off the task area above the
    /// control bar, and keys that cover a cell or its frame.
    std::string Misplaced() const
    {
        std::string out;
        const auto keys = VisibleKeys();
        for (const auto& [letter, key] : keys) {
            if (!Inside(key, form->Width(), form->Height())) out += " key " + letter + "@" + Text(key);
        }
        for (int j = 0; j < Task().LetterCount(); ++j) {
            const tk::Rect cell = OnScreen(*form->cellMarkers[static_cast<size_t>(j)]);
            if (!Inside(cell, form->Width(), form->controlBar->Top()))
                out += " cell " + std::to_string(j) + "@" + Text(cell);
            for (const auto& [letter, key] : keys) {
                if (Overlap(key, cell)) out += " key " + letter + " on cell " + std::to_string(j);
            }
        }
        return out;
    }
    /// Empty when the cells stand where the layout puts them (below the
    /// picture, the holder of the vowels or scrambled letters, and a gap of
    /// one cell's width), or, only where the keys would cover their frames
    /// there, with the frames starting right below the lowest key.
    std::string CellsOutOfPlace(Mode mode) const
    {
        const tk::Rect box = OnScreen(*form->cellBoxes[0]);
        const int holder = mode == Mode::Alphabet ? 0 : form->PParent->Height();
        const int placed = form->picture->getTop() + form->picture->getHeight() + holder + box.Width();
        if (box.top == placed) return "";
        int lowestKey = 0;
        for (const auto& key : VisibleKeys()) lowestKey = std::max(lowestKey, key.second.bottom);
        const int frameTop = OnScreen(*form->cellMarkers[0]).top;
        if (placed - (box.top - frameTop) < lowestKey && frameTop == lowestKey) return "";
        return "cells at " + std::to_string(box.top) + ", placed at " + std::to_string(placed) + ", lowest key " +
               std::to_string(lowestKey);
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

TEST_F(LetterRow, EverySampleWordHasItsKeysAndCellsOnTheScreenAndNoKeyOnACell)
{
    // The words as the module reads them from the sample's definition file.
    Start(SampleDefinition());
    std::set<std::string> unique;
    for (const CPoziom& section : form->scenario.sections) {
        for (int k = 0; k < section.NounCount(); ++k) unique.insert(Utf(section.GetNoun(k).word));
    }
    ASSERT_GT(unique.size(), 300u);
    ASSERT_EQ(unique.count("samochodzikiem"), 1u);
    // And a word as long as the row of cells allows (15 letters), which the
    // sample lacks.
    unique.insert("przedszkolankom");
    std::vector<std::pair<std::string, std::string>> nouns;
    for (const std::string& word : unique) nouns.emplace_back("opis", word);
    FinalizeScriptForms();
    Start(LevelOne(nouns));

    const std::pair<int, int> sizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 800}};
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
                    EXPECT_EQ(Misplaced(), "") << word;
                    EXPECT_EQ(CellsOutOfPlace(mode), "") << word;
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
        EXPECT_EQ(Misplaced(), "");
    });
}

}  // namespace
