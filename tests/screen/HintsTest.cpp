// The presentation of a task: the hints that pre-fill letters, the vowel
// list of the letter panel, where the association stands at the higher
// levels and categories, and the replays of the spoken association.
#include "screen/TrainingFixture.h"

namespace {

using namespace screentest;

// Every case sets up in the same order: Start loads the nouns, the boxes of the panel choose the
// aids, and Run plays a script in which PassOpening leads to the first task. The script then
// compares Task(), the written letters and the controls of the form with fixed values. Some loops
// play several runs on one Start; those that call Start again call FinalizeScriptForms first. The
// later cases rely on the count of presentations in Task().soundPlays, which the automatic play
// and the replays share.
class Hints : public TrainingFixture {
protected:
    // Sorts a copy, so the comparisons don't depend on the order in which the task recorded the
    // positions, and the task's own list stays as it was.
    std::vector<int32_t> Given() const
    {
        std::vector<int32_t> g = Task().givenPositions;
        std::sort(g.begin(), g.end());
        return g;
    }
};

TEST_F(Hints, FirstLetterFillsATwoLetterUnit)
{
    Start(LevelOne({{"mebel", "szafa"}}));
    panel->CkLitera->SetChecked(true);
    Run([&] {
        PassOpening();
        // "sz" is one unit spread over two cells, so the hint fills cells 0 and 1 and the cursor
        // starts on cell 2.
        EXPECT_EQ(Written(), "sz");
        EXPECT_EQ(Given(), (std::vector<int32_t>{0, 1}));
        EXPECT_EQ(Task().currentCell, 2);
    });
}

TEST_F(Hints, FirstSyllable)
{
    // "szafa" gives three letters because "sza" holds the two-letter unit. "pies" has one
    // syllable, which would be the whole answer, so only its first letter is given.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"mama", "ma"}, {"okno", "ok"}, {"szafa", "sza"}, {"auto", "au"}, {"pies", "p"}};
    std::vector<std::pair<std::string, std::string>> nouns;
    for (const auto& [word, syllable] : expected) nouns.emplace_back("opis", word);
    Start(LevelOne(nouns));
    panel->CkPierwszaSylaba->SetChecked(true);
    Run([&] {
        PassOpening();
        for (size_t i = 0; i < expected.size(); ++i) {
            const std::string word = Utf(Word());
            // The word is looked up rather than taken by index, so the case doesn't depend on the
            // order in which the tasks are drawn.
            const auto it = std::find_if(expected.begin(), expected.end(),
                                         [&](const auto& e) { return e.first == word; });
            ASSERT_NE(it, expected.end()) << word;
            EXPECT_EQ(Written(), it->second) << word;
            // The syllables are plain ASCII, so the byte count of the string equals the number of
            // filled cells.
            EXPECT_EQ(Given().size(), it->second.size()) << word;
            Key(tk::VK_ADD);  // the next task at once
        }
    });
}

TEST_F(Hints, MissingLettersLeaveAtLeastOneToWrite)
{
    Start(LevelOne({{"szczeka", "pies"}}));
    panel->CkBrakujaceLitery->SetChecked(true);
    // Each pair holds the percentage of letters to leave out and the letters then given of the
    // four in "pies". 50 leaves out two and gives two. 10 would be less than one letter and 0 none
    // at all, yet one is still left to write, so three are given.
    const std::pair<const char*, size_t> cases[] = {{"100", 0}, {"10", 3}, {"0", 3}, {"50", 2}};
    for (const auto& [percent, given] : cases) {
        panel->EBrakujaceLitery->SetText(percent);
        Run([&] {
            PassOpening();
            EXPECT_EQ(Given().size(), given) << percent;
            EXPECT_EQ(MissingLetters().size(), 4 - given) << percent;
            // The two Escapes leave the run with its task unanswered, so the loop can start the
            // next one with another percentage.
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        });
    }
}

TEST_F(Hints, MissingVowelsFillTheConsonantsAndOfferTheVowels)
{
    Start(LevelOne({{"mebel", "szafa"}}));
    panel->CkBrakujaceSamogloski->SetChecked(true);
    Run([&] {
        PassOpening();
        // The consonants of "szafa" fill cells 0, 1 and 3. Cells 2 and 4 stay empty, and the
        // cursor waits on the first of them.
        EXPECT_EQ(Written(), "szf");
        EXPECT_EQ(Given(), (std::vector<int32_t>{0, 1, 3}));
        EXPECT_EQ(Task().currentCell, 2);
        ASSERT_NE(form->letterPanel, nullptr);
        EXPECT_TRUE(form->letterPanel->ListMode());
        // Nine keys are shown although the word lacks only the letter "a": the list isn't cut down
        // to what this word needs.
        EXPECT_EQ(form->letterPanel->KeysShown(), 9);
        // The panel stands under the picture; the cells leave room for it.
        const int pictureBottom = form->picture->getTop() + form->picture->getHeight();
        // The divisions are whole-number ones: 768 * 4 / 100 is 30, 768 / 10 is 76 and 1024 / 14
        // is 73.
        EXPECT_EQ(form->picture->getTop(), 768 * 4 / 100);
        EXPECT_EQ(form->PParent->Top(), pictureBottom + 30);
        EXPECT_EQ(form->PParent->Height(), 768 / 10);
        EXPECT_EQ(form->cellBoxes[0]->Top(), pictureBottom + form->PParent->Height() + 1024 / 14);
        // The second "a" lands in cell 4, so the cursor has to jump over the given "f" in cell 3.
        Type("aa");
        EXPECT_EQ(Written(), "szafa");
    });
}

TEST_F(Hints, TheLetterPanelAndThePictureStandWhereTheAidNeedsThem)
{
    enum Aid { NoPanel, Vowels, Scrambled, Alphabet };
    // On 1024 x 768: the picture is 288 square, 30 from the top; cells 73.
    // (The holder's left follows the panel's keys and, for the scrambled
    // letters, the cells: not pinned here.)
    for (const Aid aid : {NoPanel, Vowels, Scrambled, Alphabet}) {
        SCOPED_TRACE(aid);
        FinalizeScriptForms();
        Start(LevelOne({{"mebel", "szafa"}}));
        panel->CkBrakujaceSamogloski->SetChecked(aid == Vowels);
        panel->CkRozsypankaLiterowa->SetChecked(aid == Scrambled);
        panel->CkLiteryNaEkranie->SetChecked(aid == Alphabet);
        Run([&] {
            PassOpening();
            const tk::Panel& holder = *form->PParent;
            const int pictureTop = form->picture->getTop();
            EXPECT_EQ(form->picture->getHeight(), 288);
            const int cellTop = form->cellBoxes[0]->Top();
            EXPECT_EQ(form->letterPanel != nullptr, aid != NoPanel);
            switch (aid) {
            case NoPanel:
                // Without a panel the holder remains as a strip 3 high, which moves the picture
                // from 30 to 33 and the cells to 394.
                EXPECT_EQ(holder.Height(), 3);
                EXPECT_EQ(pictureTop, 33);
                EXPECT_EQ(cellTop, 33 + 288 + 73);
                break;
            case Vowels:
            case Scrambled:
                // Both lists stand below the picture, which keeps its top at 30. The holder starts
                // at 348, and the cells move down by its height to 467.
                EXPECT_EQ(pictureTop, 30);
                EXPECT_EQ(holder.Top(), 30 + 288 + 30);
                EXPECT_EQ(holder.Width(), 1433);
                EXPECT_EQ(holder.Height(), 76);
                EXPECT_EQ(cellTop, 30 + 288 + 76 + 73);
                break;
            case Alphabet:
                // The full alphabet takes the top of the screen and pushes the picture and the
                // cells down. Its height isn't pinned, so the positions below are worked out from
                // the actual value.
                EXPECT_EQ(holder.Top(), 0);
                EXPECT_EQ(holder.Left(), 0);
                EXPECT_EQ(holder.Width(), 1024);
                EXPECT_GT(holder.Height(), 3);
                EXPECT_EQ(pictureTop, 30 + holder.Height());
                EXPECT_EQ(cellTop, pictureTop + 288 + 73);
                break;
            }
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        });
    }
}

/// One noun in every section, in the line form the section reads, with the
/// section number as the association.
std::string EverySection()
{
    std::string text;
    for (int s = 0; s < 54; ++s) {
        // The association carries the section number, so the text shown in a task tells which
        // section it was taken from.
        const std::string a = "s" + std::to_string(s);
        text += "POZIOM\n";
        // Sections 23 to 26 and 53 put the word first, as in "1 kot s53". Sections 36 to 51 repeat
        // the word in brackets, as in "1 s36 kot (kot)". The rest read "1 s0 kot".
        if ((s >= 23 && s <= 26) || s >= 53) {
            text += "1 kot " + a + "\n";
        } else if (s >= 36 && s <= 51) {
            text += "1 " + a + " kot (kot)\n";
        } else {
            text += "1 " + a + " kot\n";
        }
    }
    return text;
}

TEST_F(Hints, WhereTheAssociationStands)
{
    enum Place { Hidden, Before, After };
    struct Case {
        std::optional<int> level;     // counted from 1
        std::optional<int> category;  // counted from 0
        Place place;
    };
    // The rows stand on both sides of each change: levels 19 and 20, 39 and 40, and categories 24,
    // 25 and 26. Each row sets either a level or a category, not both.
    const Case cases[] = {
        {1, std::nullopt, Hidden},  {19, std::nullopt, Hidden}, {20, std::nullopt, Before},
        {39, std::nullopt, Before}, {40, std::nullopt, After},  {43, std::nullopt, After},
        {std::nullopt, 24, Hidden}, {std::nullopt, 25, Before}, {std::nullopt, 26, After},
    };
    Start(EverySection());
    // The settings as read from the panel, without its association rule.
    form->scenario.panelWriteBack = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level.value_or(0) << " category " << c.category.value_or(-1));
        // Both boxes are written on every pass because the panel is kept between runs, and a
        // category row must not inherit the level choice of the row before.
        panel->CkZestawy->SetChecked(c.category.has_value());
        panel->CkPoziom->SetChecked(c.level.has_value());
        if (c.level) SetLevel(*c.level);
        if (c.category) panel->CBKategoria->SetItemIndex(*c.category);
        // With the association switched off here, a visible label can only come from the level or
        // the category.
        panel->CkSkojarzenie->SetChecked(false);
        Run([&] {
            PassOpening();
            // Categories follow on from section 27, so category 24 expects "s51" and category 26
            // expects "s53".
            const int expectedSection = c.level ? form->scenario.SectionForLevel() : 27 + *c.category;
            EXPECT_EQ(Utf(Task().descriptionText), "s" + std::to_string(expectedSection));
            const tk::Label& association = *form->LOpis1;
            const int firstCell = form->cellBoxes[0]->Left();
            // "kot" has three cells, so index 2 is the last one.
            const int lastCell = form->cellBoxes[2]->Left();
            switch (c.place) {
            case Hidden: EXPECT_FALSE(association.Visible()); break;
            case Before:
                EXPECT_TRUE(association.Visible());
                EXPECT_LE(association.Left() + association.Width(), firstCell);
                break;
            case After:
                EXPECT_TRUE(association.Visible());
                EXPECT_GT(association.Left(), lastCell);
                break;
            }
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        });
    }
}

TEST_F(Hints, TheSpokenAssociationIsReplayedAsOftenAsAllowed)
{
    Start(LevelOne({{"szczeka", "pies"}}), {{"wav\\szczeka.wav", archivetest::Wave(100)}});
    panel->CkSkojarzenie->SetChecked(true);
    panel->CkPrezentacjaSluchowaSkojarzenia->SetChecked(true);
    panel->CBLiczbaPowtorzen->SetItemIndex(0);  // two presentations
    Run([&] {
        PassOpening();
        // The automatic play has used one of the two presentations, which leaves one replay and
        // keeps the speaker visible.
        EXPECT_EQ(Task().soundPlays, 1);
        EXPECT_TRUE(form->controlBar->Speaker()->Visible());
        // Clears the log so that the automatic play isn't counted with the replay.
        ForgetSounds();
        Key(tk::VK_SPACE);
        EXPECT_EQ(Sounds(), (std::vector<Played>{{"wav\\szczeka.wav", false}}));
        EXPECT_EQ(Task().soundPlays, 2);
        EXPECT_FALSE(form->controlBar->Speaker()->Visible());
        // Once the presentations are used up, neither the space key nor the speaker adds a sound
        // or raises the count.
        Key(tk::VK_SPACE);
        app.ClickControl(*form->controlBar->Speaker());
        EXPECT_EQ(Sounds().size(), 1u);
        EXPECT_EQ(Task().soundPlays, 2);
        // The task has to be answered and the run closed before a record is delivered, and the
        // record must carry the same count of two.
        TypeWord();
        Key(tk::VK_RETURN);
        TickUntilClosed();
    });
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.SoundPlays, 2);
}

TEST_F(Hints, TheSpeakerStaysHiddenWhileNoReplayIsLeft)
{
    // One presentation (the list left unchosen, as an embedded panel leaves
    // it) is used by the automatic play; with two, one replay is left. The
    // bar shows all its controls again for a correction, in either mode.
    for (const int item : {-1, 0}) {
        for (const bool analysis : {false, true}) {
            SCOPED_TRACE(testing::Message() << "presentations " << item + 2 << (analysis ? " analysis" : " detection"));
            FinalizeScriptForms();
            Start(LevelOne({{"szczeka", "pies"}}), {{"wav\\szczeka.wav", archivetest::Wave(100)}});
            panel->CkSkojarzenie->SetChecked(true);
            panel->CkPrezentacjaSluchowaSkojarzenia->SetChecked(true);
            panel->CBLiczbaPowtorzen->SetItemIndex(item);
            (analysis ? panel->RBAnaliza : panel->RBDetekcja)->SetChecked(true);
            const bool replayLeft = item == 0;
            Run([&] {
                PassOpening();
                const tk::Control& speaker = *form->controlBar->Speaker();
                EXPECT_EQ(speaker.Visible(), replayLeft);
                // A wrong answer is needed to reach the correction; the script waits for state 9
                // and then for state 0, where answering goes on.
                Type("xxxx");
                Key(tk::VK_RETURN);
                ASSERT_TRUE(TickUntil(9));
                ASSERT_TRUE(TickUntil(0));
                // The correction neither restores a used presentation nor takes away the one that
                // is left.
                EXPECT_EQ(speaker.Visible(), replayLeft);
                ForgetSounds();
                Key(tk::VK_SPACE);
                EXPECT_EQ(Sounds().size(), replayLeft ? 1u : 0u);
                EXPECT_FALSE(speaker.Visible());
                Key(tk::VK_ESCAPE);
                Key(tk::VK_ESCAPE);
            });
        }
    }
}

TEST_F(Hints, TheRecordingsOfATaskAreLookedUpInTheirFolders)
{
    struct Case {
        std::vector<std::string> entries;
        std::vector<std::string> played;  // the association, then the word after a correct answer
    };
    // With all four recordings present, "w:\" wins over "wav\" for the association, and the noun
    // folder wins over plain "wav\" for the word. The second row has only the plain files and
    // falls back to them; the third has none and plays nothing.
    const Case cases[] = {
        {{"w:\\mruczy.wav", "wav\\mruczy.wav", "wav\\_odmiana_rzeczownikow\\kot.wav", "wav\\kot.wav"},
         {"w:\\mruczy.wav", "wav\\_odmiana_rzeczownikow\\kot.wav"}},
        {{"wav\\mruczy.wav", "wav\\kot.wav"}, {"wav\\mruczy.wav", "wav\\kot.wav"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.size());
        FinalizeScriptForms();
        std::vector<std::pair<std::string, std::string>> extra;
        for (const std::string& name : c.entries) extra.emplace_back(name, archivetest::Wave(100));
        Start(LevelOne({{"mruczy", "kot"}}), extra);
        panel->CkSkojarzenie->SetChecked(true);
        panel->CkPrezentacjaSluchowaSkojarzenia->SetChecked(true);
        Run([&] {
            // The log is cleared before the opening, not after it, because the association plays
            // by itself on the way to the task and must be kept.
            ForgetSounds();
            PassOpening();
            TypeWord();
            Key(tk::VK_RETURN);
            ASSERT_TRUE(TickUntil(2));
            std::vector<std::string> played;
            for (const Played& p : Sounds()) {
                // Keeps the names that start with "w", which covers both "w:\" and "wav\" and
                // leaves other sounds out of the comparison.
                if (p.name.rfind("w", 0) == 0) played.push_back(p.name);
            }
            EXPECT_EQ(played, c.played);
            // A missing recording still counts as a presentation.
            EXPECT_EQ(Task().soundPlays, 1);
        });
    }
}

}  // namespace
