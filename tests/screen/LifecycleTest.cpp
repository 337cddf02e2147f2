// The exercise form's life: what a showing builds and lays out, what the
// closing tears down, a second showing, and a form whose material failed.
#include "screen/TrainingFixture.h"

namespace {

using namespace screentest;

class Lifecycle : public TrainingFixture {};

TEST_F(Lifecycle, LayoutOnA1024By768Screen)
{
    Start(LevelOne({{"szczeka", "pies"}}));
    // The checks run inside the script because the form closes once the script has run out, and
    // closing sets the bar and cell pointers back to null.
    Run([&] {
        ASSERT_NE(form->controlBar, nullptr);
        EXPECT_EQ(form->controlBar->Name(), "ControlBar");
        // The bar takes an eighth of the screen height, 768 / 8 = 96, and PCenter gets the
        // remaining 672.
        EXPECT_EQ(form->controlBar->Height(), 96);
        EXPECT_EQ(form->controlBar->Top(), 672);
        EXPECT_EQ(form->controlBar->Width(), 1024);
        EXPECT_EQ(form->PCenter->Height(), 672);
        EXPECT_EQ(form->messageLabel->GetFont().size, 32);
        EXPECT_EQ(Utf(form->messageLabel->Caption()), "Proszę wpisać brakujące litery.");
        EXPECT_EQ(State(), 10);
        // The task area stays hidden during the opening (state 10) and appears with the first task
        // (state 0).
        EXPECT_FALSE(form->PCenter->Visible());

        PassOpening();
        EXPECT_TRUE(form->PCenter->Visible());
        for (int i = 0; i < 4; ++i) {
            const tk::Shape& box = *form->cellBoxes[static_cast<size_t>(i)];
            EXPECT_TRUE(box.Visible());
            // A cell is a fourteenth of the screen width, rounded down: 1024 / 14 = 73. Boxes
            // stand 73 - 2 = 71 apart, so neighbours overlap by two pixels.
            EXPECT_EQ(box.Width(), 73);
            EXPECT_EQ(box.Height(), 73);
            if (i > 0) {
                EXPECT_EQ(box.Left() - form->cellBoxes[static_cast<size_t>(i - 1)]->Left(), 71);
            }
        }
        // More cells exist than the four letters of "pies" need; those past the end of the word
        // must stay hidden.
        EXPECT_FALSE(form->cellBoxes[4]->Visible());
        // The word stands centred under the picture.
        const tk::Label& first = *form->cellLabels[0];
        const tk::Label& last = *form->cellLabels[3];
        EXPECT_EQ(form->picture->getLeft(),
                  (first.Left() + last.Left() + first.Width() - form->picture->getWidth()) / 2);
        EXPECT_EQ(form->picture->getWidth(), 768 * 6 / 16);
    });
}

TEST_F(Lifecycle, ARowTooWideForTheScreenGetsSmallerCells)
{
    struct Case {
        const char* word;
        bool association;
        int cell;      // width of a box
        int firstBox;  // left of the first box
        int font;      // point size of the association and the letters
    };
    // On 1024 pixels the row may take 972; the association label is 512 wide.
    // Once the row is too wide the cells shrink to 1024 / (k + 10) and the
    // association's width counts even when it is hidden.
    const Case cases[] = {
        {"pies", false, 73, 366, 39},
        {"pies", true, 73, 659, 39},
        {"drzewo", true, 64, 608, 32},
        {"mikroprocesorek", false, 28, 572, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The forms of the previous case go before the archive is rewritten and loaded again.
        // Start renews the form and panel pointers, so settings can only be made after it.
        FinalizeScriptForms();
        Start(LevelOne({{"opis", c.word}}));
        panel->CkSkojarzenie->SetChecked(c.association);
        Run([&] {
            PassOpening();
            const tk::Shape& first = *form->cellBoxes[0];
            EXPECT_EQ(first.Width(), c.cell);
            EXPECT_EQ(first.Left(), c.firstBox);
            EXPECT_EQ(form->cellBoxes[1]->Left() - first.Left(), c.cell - 2);
            EXPECT_EQ(form->cellLabels[0]->GetFont().size, c.font);
            EXPECT_EQ(form->LOpis1->GetFont().size, c.font);
            EXPECT_EQ(form->LOpis1->Visible(), c.association);
            // From a task, the first Escape leads to the end screen (state 8); the second is meant
            // for that screen.
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        });
    }
}

// One initialisation serves all four cases, because each showing builds its bar anew from the
// settings then in force.
TEST_F(Lifecycle, ControlBarFollowsTheSettings)
{
    WriteMaterial(LevelOne({{"szczeka", "pies"}}));
    ASSERT_EQ(Init(), 0);
    struct Case {
        bool spoken;
        bool clock;
        int area;
    };
    // The area starts at 30 percent and grows by 10 each for the speaker and the clock, so both
    // together give 50.
    const Case cases[] = {{false, false, 30}, {true, false, 40}, {false, true, 40}, {true, true, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        panel->CkSkojarzenie->SetChecked(true);
        // The settings form outlives a showing, so both settings are written in each case, off as
        // well as on. Otherwise the speaker of the second case would still be there in the third.
        panel->CkPrezentacjaSluchowaSkojarzenia->SetChecked(c.spoken);
        SetReactionMinutes(c.clock ? std::optional<int>(1) : std::nullopt);
        Run([&] {
            EXPECT_EQ(form->controlBar->AreaPercent(), c.area);
            EXPECT_EQ(form->controlBar->Speaker() != nullptr, c.spoken);
            EXPECT_EQ(form->controlBar->Clock() != nullptr, c.clock);
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        });
    }
}

TEST_F(Lifecycle, TouchScreenHidesTheCursorFromTheShowingOn)
{
    Start(LevelOne({{"szczeka", "pies"}}));
    panel->CkEkran->SetChecked(true);
    // Ticking the box alone leaves the cursor as it is; the change comes with the showing.
    EXPECT_EQ(app.GetScreen().GetCursor(), tk::Cursor::Default);
    Run([&] { EXPECT_EQ(app.GetScreen().GetCursor(), tk::Cursor::None); });
}

TEST_F(Lifecycle, EachShowingBuildsItsOwnBarAndCellsAndTheClosingRemovesThem)
{
    Start(LevelOne({{"szczeka", "pies"}}));
    const size_t before = app.ComponentCount();
    Run([&] {
        EXPECT_EQ(app.ComponentCount(), before + 1);  // the bar belongs to the application
        // The cells are found by name on the form, not on the application, so they do not add to
        // the count above.
        EXPECT_EQ(form->FindComponent("CellLabel14"), form->cellLabels[14]);
    });
    // Run returns only after the form has closed. The form object itself remains, so its pointers
    // can be read and must be null rather than left dangling.
    EXPECT_EQ(form->controlBar, nullptr);
    EXPECT_EQ(form->cellLabels[0], nullptr);
    EXPECT_EQ(form->FindComponent("CellBox0"), nullptr);
    EXPECT_EQ(app.ComponentCount(), before);

    Run([&] {
        ASSERT_NE(form->controlBar, nullptr);
        EXPECT_NE(form->FindComponent("CellMarker3"), nullptr);
        EXPECT_EQ(State(), 10);
    });
    // Each closing delivers one record, and the fixture empties the list before the test, so two
    // showings give exactly two.
    EXPECT_EQ(DeliveredRecords().size(), 2u);
}

// Each aid is shown once with its panel and then switched off, to catch a holder height, picture
// position or cell position carried over from the earlier layout.
TEST_F(Lifecycle, ATrainingWithoutLetterPanelAfterOneWithItStandsLikeTheFirst)
{
    Start(LevelOne({{"mebel", "szafa"}}));
    tk::CheckBox* const aids[] = {panel->CkBrakujaceSamogloski, panel->CkRozsypankaLiterowa, panel->CkLiteryNaEkranie};
    for (tk::CheckBox* aid : aids) {
        SCOPED_TRACE(aid->Name());
        aid->SetChecked(true);
        Run([&] {
            PassOpening();
            EXPECT_NE(form->letterPanel, nullptr);
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        });
        aid->SetChecked(false);
        // On 1024 x 768 without a panel: holder 3 high, picture at 30 + 3,
        // cells a gap of 73 under the 288 of the picture.
        Run([&] {
            PassOpening();
            EXPECT_EQ(form->letterPanel, nullptr);
            EXPECT_EQ(form->PParent->Height(), 3);
            EXPECT_EQ(form->picture->getTop(), 33);
            EXPECT_EQ(form->cellBoxes[0]->Top(), 33 + 288 + 73);
            Key(tk::VK_ESCAPE);
            Key(tk::VK_ESCAPE);
        });
    }
}

TEST_F(Lifecycle, AFormWhoseMaterialFailedClosesAtOnceAndStillDeliversARecord)
{
    // The archive is written directly because WriteMaterial would add the definition entry, and
    // its absence is what makes Init return -1.
    archivetest::RawArchive().Add("inne.txt", "x").Write(dir / "kel_Brevanto.dat");
    ASSERT_EQ(Init(), -1);
    ASSERT_NE(form, nullptr);
    bool ran = false;
    // The script is queued but must not run, since the form closes before taking any input. The
    // values 7 and 8 differ from Run's defaults, so the record shows that these arguments came
    // through.
    EXPECT_EQ(Run([&] { ran = true; }, 7, 8), 0);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->controlBar, nullptr);
    EXPECT_EQ(form->FindComponent("CellBox0"), nullptr);
    ASSERT_EQ(DeliveredRecords().size(), 1u);
    EXPECT_EQ(DeliveredRecords()[0].record.Total, 0);
    EXPECT_EQ(DeliveredRecords()[0].record.HostValue1, 7);
    EXPECT_EQ(DeliveredRecords()[0].record.HostValue2, 8);
    // The unused step stays queued; take it out so that nothing else runs it.
    h.backend.WaitAndDispatch(std::nullopt);
}

TEST_F(Lifecycle, ASizeChangeLaysOutAgainAndStartsOverWithTheOpening)
{
    Start(LevelOne({{"szczeka", "pies"}, {"mruczy", "kot"}}));
    Run([&] {
        PassOpening();
        Type("x");
        // No clock time passes before the checks below, so the new layout and the return to state
        // 10 must be complete when SetBounds returns.
        form->SetBounds(0, 0, 800, 600);
        EXPECT_EQ(form->controlBar->Height(), 75);
        EXPECT_EQ(form->controlBar->Top(), 525);
        EXPECT_EQ(form->PCenter->Height(), 525);
        EXPECT_EQ(form->LOpis1->Width(), 400);
        EXPECT_EQ(State(), 10);
        // Timeline notes the state before each tick and stops at state 0, so one entry of one tick
        // means that a single tick ends the repeated opening.
        EXPECT_EQ(Timeline({0}), (Runs{{10, 1}}));  // the countdown it had
        EXPECT_EQ(form->cellBoxes[0]->Width(), 800 / 14);
        // The task broken off by the size change leaves no result behind, although a letter had
        // been typed.
        EXPECT_TRUE(form->scenario.taskResults.empty());
    });
}

TEST_F(Lifecycle, StateJsonDescribesTheScreenAndTheTask)
{
    Start(LevelOne({{"skacze", "żaba"}}));
    panel->CkRozsypankaLiterowa->SetChecked(true);
    Run([&] {
        PassOpening();
        // Type expects CP1250, hence the conversion; the letter goes in as Alt+Z. It fills cell 0,
        // so the current cell becomes 1 and the letters left over from "żaba" are listed in sorted
        // order as "aab".
        Type(Cp("ż"));
        EXPECT_EQ(form->StateJson(),
                  "{\"state\":0,\"countdown\":-1,\"task\":{\"word\":\"żaba\",\"picture\":\"żaba\","
                  "\"association\":\"skacze\",\"sound\":\"w:\\\\skacze.wav\",\"given\":[],\"remaining\":\"aab\","
                  "\"corrections\":0,\"plays\":0,\"timeExpired\":false,\"answerCorrect\":false,"
                  "\"letters\":[\"ż\",\"\",\"\",\"\"],\"currentCell\":1}}");
    });
}

}  // namespace
