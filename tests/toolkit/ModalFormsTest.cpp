// Forms and modal loops:
// - a modal form that closes itself from a timer handler makes ShowModal return
//   at that tick; the rest of the time asked for passes after its loop, in the
//   loop around it when there is one;
// - buttons with a modal result end the loop; OnClose runs, CloseAction::None
//   keeps the form open;
// - Enter clicks the default button, Escape the cancel button, unless the
//   form's key handler swallowed the key;
// - with no input left, the loop closes the form and its OnClose still runs;
// - a modeless Close runs OnClose and hides at once;
// - while a modal form runs, input reaches only it;
// - a maximised form takes the screen and runs its resize handling; OnShow
//   runs each time the form becomes visible.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Timer.h"
#include "toolkit/VirtualKeys.h"

namespace {

struct ModalTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = h.app->Make<tk::Form>();
    std::vector<std::string> log;

    ModalTest()
    {
        form->SetBorderStyle(tk::BorderStyle::Dialog);
        form->SetBounds(10, 10, 300, 200);
        form->OnClose = [this](tk::Form& f, tk::CloseAction&) {
            log.push_back("close " + std::to_string(f.GetModalResult()));
        };
    }
    tk::Button* MakeButton(int result)
    {
        auto* b = form->Make<tk::Button>();
        b->SetParent(form);
        b->SetModalResult(result);
        b->OnClick = [this, result](tk::Control&) { log.push_back("click " + std::to_string(result)); };
        return b;
    }
};

TEST_F(ModalTest, FormClosedFromATimerHandlerEndsShowModalAtThatTick)
{
    // The timer stays on after the close: a long Advance must not run the
    // form on past its close (the clock stands still until its loop has
    // ended), and the rest of the Advance passes after the loop.
    auto* timer = form->Make<tk::Timer>();
    timer->SetInterval(500);
    int runs = 0;
    timer->OnTimer = [&](tk::Timer&) {
        if (++runs == 3) form->Close();
    };
    int runsAtClose = -1;
    int64_t tickAtClose = -1;
    form->OnClose = [&](tk::Form& f, tk::CloseAction&) {
        log.push_back("close " + std::to_string(f.GetModalResult()));
        runsAtClose = runs;
        tickAtClose = h.clock().TickMs();
        h.backend.Advance(1000);  // asked for inside the closing: passes after it
        EXPECT_EQ(h.clock().TickMs(), 1500);
    };
    h.backend.AddStep([&] { h.backend.Advance(10000); });
    h.backend.AddStep([&] { log.push_back("next step"); });
    const int result = form->ShowModal();
    EXPECT_EQ(result, tk::mrCancel);
    EXPECT_EQ(runsAtClose, 3);
    EXPECT_EQ(tickAtClose, 1500);
    EXPECT_EQ(log, std::vector<std::string>{"close 2"});
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->IsModal());
    // The rest ran outside the loop, the timer of the hidden form with it.
    EXPECT_EQ(h.clock().TickMs(), 11000);
    EXPECT_EQ(runs, 22);
    EXPECT_EQ(h.backend.PendingSteps(), 1u);
}

TEST_F(ModalTest, DialogClosedFromATimerEndsItsLoopAndTheRestRunsInTheLoopAroundIt)
{
    auto* dialog = h.app->Make<tk::Form>();
    dialog->SetBounds(20, 20, 100, 100);
    auto* timer = dialog->Make<tk::Timer>();
    timer->SetInterval(500);
    timer->OnTimer = [&](tk::Timer& t) {
        t.SetEnabled(false);
        dialog->Close();
    };
    int64_t dialogEnded = -1;
    int64_t nextStepAt = -1;
    h.backend.AddStep([&] {
        dialog->ShowModal();  // its own loop takes the next step
        dialogEnded = h.clock().TickMs();
    });
    h.backend.AddStep([&] { h.backend.Advance(3000); });
    h.backend.AddStep([&] {
        nextStepAt = h.clock().TickMs();
        form->Close();
    });
    form->ShowModal();
    EXPECT_EQ(dialogEnded, 500);
    EXPECT_EQ(nextStepAt, 3000);  // the outer loop ran the rest before its next step
    EXPECT_EQ(h.clock().TickMs(), 3000);
}

TEST_F(ModalTest, ButtonModalResultEndsTheLoopAndCloseActionNoneKeepsTheFormOpen)
{
    auto* ok = MakeButton(tk::mrOk);
    ok->SetBounds(10, 10, 80, 25);
    int closes = 0;
    form->OnClose = [&](tk::Form& f, tk::CloseAction& action) {
        log.push_back("close " + std::to_string(f.GetModalResult()));
        if (++closes == 1) {
            action = tk::CloseAction::None;
        }
    };
    h.backend.AddStep([&] { h.app->ClickControl(*ok); });
    h.backend.AddStep([&] {
        EXPECT_TRUE(form->Visible());
        EXPECT_EQ(form->GetModalResult(), tk::mrNone);
        h.app->ClickControl(*ok);
    });
    EXPECT_EQ(form->ShowModal(), tk::mrOk);
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "close 1", "click 1", "close 1"}));
}

TEST_F(ModalTest, EnterAndEscapeClickTheDefaultAndCancelButtons)
{
    // Without tab stops nothing has the focus, so no button takes Enter itself.
    auto* ok = MakeButton(tk::mrOk);
    ok->SetDefault(true);
    ok->SetTabStop(false);
    auto* cancel = MakeButton(tk::mrCancel);
    cancel->SetCancel(true);
    cancel->SetTabStop(false);
    auto* hidden = MakeButton(tk::mrAbort);  // a hidden default button answers nothing
    hidden->SetDefault(true);
    hidden->Hide();
    hidden->SendToBack();

    struct Case {
        uint16_t key;
        bool swallow;
        int expected;
    };
    const Case cases[] = {
        {tk::VK_RETURN, false, tk::mrOk},
        {tk::VK_ESCAPE, false, tk::mrCancel},
        {tk::VK_RETURN, true, tk::mrCancel},  // swallowed: the loop runs out of input and cancels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.clear();
        form->OnKeyDown = [&](tk::Control&, tk::KeyEvent& e) {
            if (c.swallow) e.key = 0;
        };
        h.backend.AddStep([&] { h.app->KeyDown(c.key, 0); });
        EXPECT_EQ(form->ShowModal(), c.expected);
        EXPECT_EQ(log.size(), c.swallow ? 1u : 2u);
    }
}

TEST_F(ModalTest, LoopWithoutInputLeftClosesTheFormAndRunsOnClose)
{
    form->OnClose = [&](tk::Form&, tk::CloseAction& action) {
        log.push_back("close");
        action = tk::CloseAction::None;  // refused, but nothing can ever close it otherwise
    };
    EXPECT_EQ(form->ShowModal(), tk::mrCancel);
    EXPECT_EQ(log, std::vector<std::string>{"close"});
    EXPECT_FALSE(form->Visible());
}

TEST_F(ModalTest, ModalFormFreedByItsOwnHandlerEndsItsLoop)
{
    auto* b = MakeButton(tk::mrNone);
    b->OnClick = [&](tk::Control&) { h.app->DeferFree(form); };
    h.backend.AddStep([&] { h.app->ClickControl(*b); });
    h.backend.AddStep([&] { log.push_back("still running"); });
    EXPECT_EQ(form->ShowModal(), tk::mrCancel);
    EXPECT_EQ(h.app->ComponentCount(), 0u);
    EXPECT_TRUE(log.empty());  // neither OnClose nor later steps ran
}

TEST_F(ModalTest, ModelessCloseRunsOnCloseAndHidesAtOnce)
{
    form->Show();
    form->Close();
    EXPECT_EQ(log, std::vector<std::string>{"close 0"});
    EXPECT_FALSE(form->Visible());

    form->OnClose = [](tk::Form&, tk::CloseAction& action) { action = tk::CloseAction::Free; };
    form->Show();
    form->Close();
    EXPECT_EQ(h.app->ComponentCount(), 1u);  // freed only after the current handler
    h.app->ProcessMessages();
    EXPECT_EQ(h.app->ComponentCount(), 0u);
}

TEST_F(ModalTest, WhileAModalFormRunsInputReachesOnlyIt)
{
    auto* other = h.app->Make<tk::Form>();
    other->SetBounds(0, 0, 200, 200);
    auto* behind = other->Make<tk::Button>();
    behind->SetParent(other);
    behind->SetBounds(0, 0, 200, 200);
    int behindClicks = 0;
    behind->OnClick = [&](tk::Control&) { ++behindClicks; };
    other->Show();
    std::vector<uint16_t> formKeys;
    form->OnKeyDown = [&](tk::Control&, tk::KeyEvent& e) { formKeys.push_back(e.key); };
    other->OnKeyDown = [&](tk::Control&, tk::KeyEvent& e) { formKeys.push_back(static_cast<uint16_t>(1000 + e.key)); };

    h.backend.AddStep([&] {
        h.app->ClickControl(*behind);
        h.app->KeyDown('A', 0);
    });
    form->ShowModal();
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(formKeys, std::vector<uint16_t>{'A'});
    // Afterwards the other form takes input again.
    h.app->ClickControl(*behind);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(ModalTest, MaximisedFormTakesTheScreenAndShowRunsEachTime)
{
    form->SetBorderStyle(tk::BorderStyle::None);
    form->SetWindowState(tk::WindowState::Maximized);
    h.app->GetScreen().SetSize(800, 600);
    int shows = 0;
    std::vector<int> resizedWidths;
    form->OnShow = [&](tk::Form&) { ++shows; };
    form->OnResize = [&](tk::Control& c) { resizedWidths.push_back(c.ClientWidth()); };
    form->Show();
    EXPECT_EQ(form->BoundsRect(), (tk::Rect{0, 0, 800, 600}));
    EXPECT_EQ(form->ClientHeight(), 600);
    EXPECT_EQ(resizedWidths, std::vector<int>{800});
    form->Hide();
    form->Show();
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(resizedWidths.size(), 1u);  // same size: no resize handling
    form->SetBounds(0, 0, 640, 480);
    EXPECT_EQ(resizedWidths.back(), 640);
}

TEST_F(ModalTest, FramedFormClientAreaLeavesOutTheFrameAndCaption)
{
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->ClientHeight(), 100);
    EXPECT_EQ(form->Width(), 200 + 2 * form->BorderThickness());
    EXPECT_EQ(form->Height(), 100 + 2 * form->BorderThickness() + form->CaptionHeight());
    EXPECT_GT(form->CaptionHeight(), 0);
}

TEST(RecordingMessages, AnswerFromTheQueueElseWithTheFirstButton)
{
    testsupport::HeadlessApp h;
    struct Case {
        unsigned flags;
        int answer;
    };
    const Case cases[] = {{tk::MB_OK, tk::IDOK},
                          {tk::MB_OKCANCEL | tk::MB_ICONQUESTION, tk::IDOK},
                          {tk::MB_YESNO, tk::IDYES},
                          {tk::MB_YESNOCANCEL, tk::IDYES},
                          {tk::MB_CANCELONLY | tk::MB_ICONERROR, tk::IDCANCEL}};
    for (const Case& c : cases) {
        EXPECT_EQ(h.app->MessageBox("text", "caption", c.flags), c.answer) << c.flags;
    }
    h.boxes().QueueAnswer(tk::IDNO);
    EXPECT_EQ(h.app->MessageBox("again?", "", tk::MB_YESNO), tk::IDNO);
    h.app->ShowError("broken");
    const auto& boxes = h.boxes().Boxes();
    ASSERT_EQ(boxes.size(), 7u);
    EXPECT_EQ(boxes[5].answer, tk::IDNO);
    EXPECT_TRUE(boxes[6].isError);
    EXPECT_EQ(boxes[6].text, "broken");
}

}  // namespace
