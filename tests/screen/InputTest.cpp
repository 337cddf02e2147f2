// The answer input: letter keys with and without Alt, the key-repeat guard,
// the cursor keys over the cells, the judgement of upper-case material, the
// letter panel and its list of scrambled letters, mouse clicks.
#include "screen/TrainingFixture.h"
#include "widgets/ControlButton.h"

namespace {

using namespace screentest;

class Input : public TrainingFixture {
protected:
    /// One noun, through the opening to its task.
    void Play(const std::string& word, const std::function<void()>& script)
    {
        Start(LevelOne({{"opis", word}}));
        Run([&] {
            PassOpening();
            script();
        });
    }
    int Current() const { return Task().currentCell; }
};

TEST_F(Input, AltWritesThePolishLetters)
{
    Play("lokomotywa", [&] {
        for (const char key : {'A', 'C', 'E', 'O', 'N', 'S', 'Z', 'X', 'L'}) Key(static_cast<uint16_t>(key), tk::ssAlt);
        EXPECT_EQ(Written(), "ąćęóńśżźł");
        // Shift makes no difference without Alt.
        Key('K', tk::ssShift);
        EXPECT_EQ(Written(), "ąćęóńśżźłk");
    });
}

TEST_F(Input, AltWithAnotherLetterWritesNothingAndStillNeedsAKeyUp)
{
    Play("kot", [&] {
        app.KeyDown('B', tk::ssAlt);
        h.backend.Advance(20);
        app.KeyDown('K', 0);
        h.backend.Advance(20);
        EXPECT_EQ(Written(), "");
        app.KeyUp('K', 0);
        Key('K');
        EXPECT_EQ(Written(), "k");
    });
}

TEST_F(Input, AHeldKeyWritesOnceAndASecondKeyWithin15MsIsIgnored)
{
    Play("kot", [&] {
        for (int i = 0; i < 4; ++i) {
            app.KeyDown('K', 0, i > 0);
            h.backend.Advance(40);
        }
        app.KeyUp('K', 0);
        EXPECT_EQ(Written(), "k");

        h.backend.Advance(20);
        app.KeyDown('O', 0);
        app.KeyUp('O', 0);
        h.backend.Advance(10);
        app.KeyDown('T', 0);
        app.KeyUp('T', 0);
        EXPECT_EQ(Written(), "ko");
        // Enter is not held back by the guard.
        h.backend.Advance(10);
        app.KeyDown('T', 0);
        app.KeyDown(tk::VK_RETURN, 0);
        EXPECT_EQ(State(), 5);
    });
}

TEST_F(Input, CursorKeysOverTheCells)
{
    Play("kot", [&] {
        Type("ko");
        EXPECT_EQ(Current(), 2);
        // Backspace clears the current cell and steps back; in the first
        // free cell it clears it and stays.
        Key(tk::VK_BACK);
        EXPECT_EQ(Current(), 1);
        EXPECT_EQ(Written(), "ko");
        Key(tk::VK_BACK);
        EXPECT_EQ(Written(), "k");
        EXPECT_EQ(Current(), 0);
        Key(tk::VK_BACK);
        EXPECT_EQ(Written(), "");
        EXPECT_EQ(Current(), 0);
        EXPECT_TRUE(form->cellMarkers[0]->Visible());

        // Right and full stop stop at the last free cell: no wrap-around.
        Key(tk::VK_RIGHT);
        Key(tk::VK_OEM_PERIOD);
        EXPECT_EQ(Current(), 2);
        Key(tk::VK_RIGHT);
        EXPECT_EQ(Current(), 2);
        EXPECT_TRUE(form->cellMarkers[2]->Visible());
        EXPECT_FALSE(form->cellMarkers[1]->Visible());
        Key(tk::VK_OEM_COMMA);
        Key(tk::VK_LEFT);
        Key(tk::VK_LEFT);
        EXPECT_EQ(Current(), 0);
        Type("x");
        Key(tk::VK_LEFT);
        Key(tk::VK_DELETE);
        EXPECT_EQ(Written(), "");
    });
}

TEST_F(Input, UpperCaseMaterialIsJudgedEqualToSmallLetters)
{
    Play("Ala", [&] {
        Type("ala");
        Key(tk::VK_RETURN);
        ASSERT_TRUE(TickUntil(2));
        EXPECT_TRUE(Task().answerCorrect);
    });
}

TEST_F(Input, AnalysisMarksTheWrongLettersAndTheCorrectionKeepsTheRightOnes)
{
    Start(LevelOne({{"opis", "Kot"}}));
    panel->RBAnaliza->SetChecked(true);
    Run([&] {
        PassOpening();
        Type("kit");
        Key(tk::VK_RETURN);
        ASSERT_TRUE(TickUntil(3));
        EXPECT_FALSE(Task().answerCorrect);
        EXPECT_EQ(form->cellMarkers[1]->GetPen().color, tk::clRed);
        EXPECT_TRUE(form->cellMarkers[1]->Visible());
        EXPECT_FALSE(form->cellMarkers[0]->Visible());
        EXPECT_FALSE(form->SWyraz->Visible());
        ASSERT_TRUE(TickUntil(9));
        // Only the wrong letter is left to write, the right ones are given
        // (also the first, written in small letters).
        EXPECT_EQ(Written(), "kt");
        EXPECT_EQ(Current(), 1);
        EXPECT_EQ(Task().givenPositions, (std::vector<int32_t>{0, 2}));
        ASSERT_TRUE(TickUntil(0));
        Type("o");
        Key(tk::VK_RETURN);
        ASSERT_TRUE(TickUntil(3));
        EXPECT_TRUE(Task().answerCorrect);
        EXPECT_TRUE(form->SWyraz->Visible());
    });
}

TEST_F(Input, TheLetterPanelTakesTheArrowsAndInsertWritesItsLetter)
{
    Start(LevelOne({{"opis", "kot"}}));
    panel->CkLiteryNaEkranie->SetChecked(true);
    Run([&] {
        PassOpening();
        ASSERT_NE(form->letterPanel, nullptr);
        EXPECT_EQ(form->letterPanel->KeysShown(), 32);
        Key(tk::VK_UP);
        EXPECT_TRUE(Task().letterPanelActive);
        EXPECT_TRUE(form->letterPanel->PressedLook());
        EXPECT_EQ(form->cellMarkers[0]->GetPen().color, tk::RGB(198, 198, 0));
        Key(tk::VK_RIGHT);
        Key(tk::VK_RIGHT);
        EXPECT_EQ(form->letterPanel->CurrentLetter(), "c");
        EXPECT_EQ(Current(), 0);  // the arrows moved the panel's cursor only
        Key(tk::VK_INSERT);
        EXPECT_EQ(Written(), "c");
        EXPECT_FALSE(Task().letterPanelActive);
        EXPECT_FALSE(form->letterPanel->PressedLook());
        EXPECT_EQ(form->cellMarkers[1]->GetPen().color, tk::RGB(255, 232, 48));
        // Tab switches the panel on and off at its key-up.
        Key(tk::VK_TAB);
        EXPECT_TRUE(Task().letterPanelActive);
        Key(tk::VK_TAB);
        EXPECT_FALSE(Task().letterPanelActive);
        EXPECT_FALSE(form->letterPanel->PressedLook());

        // Right in the last free cell turns the panel's pressed look off.
        Key(tk::VK_RIGHT);
        form->letterPanel->SetPressedLook(true);
        Key(tk::VK_RIGHT);
        EXPECT_EQ(Current(), 2);
        EXPECT_FALSE(form->letterPanel->PressedLook());
    });
}

TEST_F(Input, TheLetterPanelByMouseAndTak)
{
    Start(LevelOne({{"opis", "kota"}}));
    panel->CkLiteryNaEkranie->SetChecked(true);
    Run([&] {
        PassOpening();
        ASSERT_NE(form->letterPanel, nullptr);
        const auto key = [&](int slot) {
            return static_cast<tk::Control*>(form->PParent->FindComponent("KbdKey" + std::to_string(slot)));
        };
        // TAK does nothing while the panel is not active.
        app.ClickControl(*form->controlBar->Button(ControlPanel::TakId));
        EXPECT_EQ(Written(), "");
        // A click on a key activates the panel there; TAK writes that letter.
        app.ClickControl(*key(10));
        EXPECT_TRUE(Task().letterPanelActive);
        EXPECT_TRUE(form->letterPanel->PressedLook());
        app.ClickControl(*form->controlBar->Button(ControlPanel::TakId));
        EXPECT_EQ(CellText(0), "k");
        EXPECT_FALSE(Task().letterPanelActive);
        EXPECT_EQ(Current(), 1);
        // A cell clicked while the panel is active takes the highlighted
        // letter and stays the current cell, though a free cell follows.
        app.ClickControl(*key(19));
        app.ClickControl(*form->cellLabels[2]);
        EXPECT_EQ(CellText(1), "");
        EXPECT_EQ(CellText(2), "t");
        EXPECT_EQ(Current(), 2);
        EXPECT_FALSE(form->letterPanel->PressedLook());
        // Another cell clicked while the panel is inactive only moves there.
        app.ClickControl(*form->cellLabels[1]);
        EXPECT_EQ(Current(), 1);
        EXPECT_EQ(Written(), "kt");
    });
}

TEST_F(Input, UpInTheMissingVowelsModeOffersTheVowels)
{
    Start(LevelOne({{"opis", "szafa"}}));
    panel->CkBrakujaceSamogloski->SetChecked(true);
    Run([&] {
        PassOpening();
        ASSERT_NE(form->letterPanel, nullptr);
        Key(tk::VK_UP);
        EXPECT_TRUE(form->letterPanel->PressedLook());
        EXPECT_TRUE(form->letterPanel->ListMode());
        EXPECT_EQ(form->letterPanel->KeysShown(), 9);
        Key(tk::VK_INSERT);
        EXPECT_EQ(Written(), "szaf");
    });
}

TEST_F(Input, ScrambledLettersOfferWhatIsStillToWrite)
{
    Start(LevelOne({{"opis", "mama"}}));
    panel->CkRozsypankaLiterowa->SetChecked(true);
    Run([&] {
        PassOpening();
        ASSERT_NE(form->letterPanel, nullptr);
        EXPECT_TRUE(form->letterPanel->ListMode());
        EXPECT_EQ(Task().remainingLetters, (std::vector<std::string>{"m", "m", "a", "a"}));
        EXPECT_EQ(form->letterPanel->KeysShown(), 4);
        Type("m");
        EXPECT_EQ(Task().remainingLetters, (std::vector<std::string>{"m", "a", "a"}));
        EXPECT_EQ(form->letterPanel->KeysShown(), 3);
        Type("ama");
        EXPECT_TRUE(Task().remainingLetters.empty());
        // With every letter written the list is a single space: the panel
        // cannot be switched on.
        Key(tk::VK_UP);
        EXPECT_FALSE(Task().letterPanelActive);
        Key(tk::VK_TAB);
        EXPECT_FALSE(Task().letterPanelActive);
        EXPECT_FALSE(form->letterPanel->PressedLook());
    });
}

TEST_F(Input, MouseOnTheCellsAndTheButtons)
{
    Start(LevelOne({{"opis", "kot"}}));
    panel->CkLiczbaPoprawek->SetChecked(false);
    Run([&] {
        PassOpening();
        ASSERT_TRUE(form->scenario.settings.Mysz);
        app.ClickControl(*form->cellLabels[2]);
        EXPECT_EQ(Current(), 2);
        Type("t");
        app.ClickControl(*form->cellLabels[2]);
        EXPECT_EQ(Current(), 2);
        // NIE clears the current cell.
        app.ClickControl(*form->controlBar->Button(ControlPanel::NieId));
        EXPECT_EQ(Written(), "");
        app.ClickControl(*form->controlBar->Button(ControlPanel::GotoweId));
        EXPECT_EQ(State(), 5);
        EXPECT_FALSE(form->controlBar->Button(ControlPanel::GotoweId)->Visible());
        // No clicks outside answering.
        app.ClickControl(*form->cellLabels[0]);
        EXPECT_EQ(Current(), 2);
    });
}

TEST_F(Input, MouseOffClicksDoNothingAndNieStepsBackWithSmoothDeletion)
{
    Play("kot", [&] {
        form->scenario.settings.Mysz = false;
        Type("k");
        app.ClickControl(*form->cellLabels[2]);
        EXPECT_EQ(Current(), 1);
        app.ClickControl(*form->controlBar->Button(ControlPanel::NieId));
        app.ClickControl(*form->cellLabels[0], tk::MouseButton::Right);
        EXPECT_EQ(Written(), "k");
        EXPECT_EQ(Current(), 1);
        app.ClickControl(*form->controlBar->Button(ControlPanel::GotoweId));
        EXPECT_EQ(State(), 0);

        form->scenario.settings.Mysz = true;
        form->scenario.settings.PlynneKasowanie = true;
        Type("o");
        // NIE clears the current (empty) cell and steps back to the previous one.
        app.ClickControl(*form->controlBar->Button(ControlPanel::NieId));
        EXPECT_EQ(Written(), "ko");
        EXPECT_EQ(Current(), 1);
        // A right click on the current cell clears it.
        app.ClickControl(*form->cellLabels[1], tk::MouseButton::Right);
        EXPECT_EQ(Written(), "k");
        EXPECT_EQ(Current(), 1);
    });
}

TEST_F(Input, KeypadStarAsksThePaceAndPlusSkipsTheTask)
{
    Start(LevelOne({{"opis", "kot"}, {"opis", "dom"}, {"opis", "las"}}));
    Run([&] {
        PassOpening();
        h.backend.AddStep([&] {
            tk::Form* dialog = app.ActiveForm();
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->Name(), "AskPace");
            app.ClickControl(*static_cast<tk::Control*>(dialog->FindComponent("RBTempo3")));
            app.ClickControl(*static_cast<tk::Control*>(dialog->FindComponent("BOK")));
        });
        Key(tk::VK_MULTIPLY);
        EXPECT_EQ(form->pace, 3);
        EXPECT_EQ(form->scenario.settings.Szybkosc, 3);
        Type("x");
        Key(tk::VK_RETURN);
        EXPECT_EQ(Timeline(), (Runs{{5, 1}, {2, 4}, {9, 2}}));

        const std::string before = Word();
        Key(tk::VK_ADD);
        EXPECT_NE(Word(), before);
        EXPECT_EQ(State(), 0);
        EXPECT_TRUE(form->scenario.taskResults.empty());
    });
}

}  // namespace
