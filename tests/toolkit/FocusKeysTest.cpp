// Focus and key routing:
// - a focus change runs exit of the old control, then enter of the new one;
// - an exit handler that puts the focus back (a rejected entry) wins;
// - Tab and Shift+Tab walk the tab stops, skipping hidden and disabled ones;
// - the form sees keys first and may swallow them; key up likewise;
// - a mouse press gives the focus to a focusable control, never to a label,
//   and labels receive the press;
// - pointer moves reach the held control, else the one under the pointer;
// - on a form with accelerators, Alt and a button's marked letter press it
//   (focused first), not on other forms, nor with Ctrl, nor a hidden or
//   disabled button; the keys a control takes stay its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/Accelerator.h"
#include "toolkit/Button.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/VirtualKeys.h"

namespace {

struct FocusTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = h.app->Make<tk::Form>();
    std::vector<std::string> log;
    tk::Edit* a = MakeEdit("a", 10);
    tk::Edit* b = MakeEdit("b", 40);
    tk::Edit* c = MakeEdit("c", 70);

    tk::Edit* MakeEdit(const std::string& name, int top)
    {
        auto* e = form->Make<tk::Edit>();
        e->SetParent(form);
        e->SetName(name);
        e->SetBounds(10, top, 100, 21);
        e->OnEnter = [this](tk::Control& s) { log.push_back("enter " + s.Name()); };
        e->OnExit = [this](tk::Control& s) { log.push_back("exit " + s.Name()); };
        e->OnKeyDown = [this](tk::Control& s, tk::KeyEvent& k) {
            log.push_back("key " + s.Name() + " " + std::to_string(k.key));
        };
        return e;
    }
    FocusTest()
    {
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 300, 200);
        form->Show();  // the first tab stop takes the focus
    }
};

TEST_F(FocusTest, ExitOfTheOldRunsBeforeEnterOfTheNew)
{
    EXPECT_EQ(form->ActiveControl(), a);
    log.clear();
    c->SetFocus();
    h.app->ClickControl(*b);
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "enter c", "exit c", "enter b"}));
    EXPECT_TRUE(b->Focused());
}

TEST_F(FocusTest, AnExitHandlerThatPutsTheFocusBackWins)
{
    a->SetText("12a");
    a->OnExit = [&](tk::Control& s) {
        log.push_back("exit " + s.Name());
        if (s.Text() != "1") {
            h.app->MessageBox("Nieprawid\xb3owa warto\x9c\xe6", "", tk::MB_OK | tk::MB_ICONERROR);
            s.SetText("1");
            s.SetFocus();
        }
    };
    log.clear();
    h.app->KeyDown(tk::VK_TAB, 0);
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_EQ(a->Text(), "1");
    EXPECT_EQ(log, (std::vector<std::string>{"key a 9", "exit a", "enter a"}));
    EXPECT_EQ(h.boxes().Boxes().size(), 1u);
    h.app->KeyDown(tk::VK_TAB, 0);  // accepted now
    EXPECT_EQ(form->ActiveControl(), b);
}

TEST_F(FocusTest, TabWalksTheTabStopsSkippingHiddenAndDisabled)
{
    b->Hide();
    struct Case {
        tk::ShiftState shift;
        tk::Edit* expected;
    };
    const std::vector<Case> cases = {{0, c}, {0, a}, {tk::ssShift, c}, {tk::ssShift, a}};
    for (const Case& k : cases) {
        h.app->KeyDown(tk::VK_TAB, k.shift);
        EXPECT_EQ(form->ActiveControl(), k.expected);
    }
    b->Show();
    c->SetEnabled(false);
    b->SetTabOrder(-1);  // first in tab order now
    h.app->KeyDown(tk::VK_TAB, 0);
    EXPECT_EQ(form->ActiveControl(), b);
}

TEST_F(FocusTest, TheFormSeesKeysFirstAndMaySwallowThem)
{
    form->OnKeyDown = [&](tk::Control&, tk::KeyEvent& k) {
        log.push_back("form " + std::to_string(k.key));
        if (k.key == 'X') k.key = 0;
    };
    form->OnKeyUp = [&](tk::Control&, tk::KeyEvent& k) {
        log.push_back("form up " + std::to_string(k.key));
        k.key = 0;
    };
    a->OnKeyUp = [&](tk::Control&, tk::KeyEvent&) { log.push_back("a up"); };
    log.clear();
    h.app->KeyDown('A', tk::ssShift);
    h.app->KeyDown('X', 0);
    h.app->KeyUp('A', 0);
    EXPECT_EQ(log, (std::vector<std::string>{"form 65", "key a 65", "form 88", "form up 65"}));
}

TEST_F(FocusTest, MousePressesFocusFocusableControlsAndReachLabels)
{
    auto* label = form->Make<tk::Label>();
    label->SetParent(form);
    label->SetAutoSize(false);
    label->SetBounds(150, 10, 40, 40);
    std::vector<std::string> presses;
    label->OnMouseDown = [&](tk::Control&, const tk::MouseEvent& e) {
        presses.push_back(std::to_string(e.x) + "," + std::to_string(e.y) +
                          (e.button == tk::MouseButton::Right ? " right" : ""));
    };
    h.app->MouseDown(*form, 155, 17, tk::MouseButton::Left);
    h.app->MouseUp(*form, 155, 17, tk::MouseButton::Left);
    h.app->MouseDown(*form, 189, 49, tk::MouseButton::Right);
    h.app->MouseUp(*form, 189, 49, tk::MouseButton::Right);
    EXPECT_EQ(presses, (std::vector<std::string>{"5,7", "39,39 right"}));
    EXPECT_EQ(form->ActiveControl(), a);  // a label never takes the focus
}

TEST_F(FocusTest, AClickNeedsTheReleaseOnTheSameControl)
{
    auto* button = form->Make<tk::Button>();
    button->SetParent(form);
    button->SetBounds(150, 100, 80, 25);
    int clicks = 0;
    button->OnClick = [&](tk::Control&) { ++clicks; };
    h.app->MouseDown(*form, 160, 110, tk::MouseButton::Left);
    h.app->MouseUp(*form, 20, 20, tk::MouseButton::Left);  // released elsewhere
    EXPECT_EQ(clicks, 0);
    h.app->ClickControl(*button);
    EXPECT_EQ(clicks, 1);
    button->Hide();
    button->Click();  // a hidden button still answers a click by code
    EXPECT_EQ(clicks, 2);
}

TEST_F(FocusTest, MovesGoToTheHeldControlOrElseTheOneUnderThePointer)
{
    std::vector<std::string> moves;
    for (tk::Edit* e : {a, b}) {
        e->OnMouseMove = [&](tk::Control& s, const tk::MouseEvent& m) {
            moves.push_back(s.Name() + " " + std::to_string(m.x) + "," + std::to_string(m.y));
        };
    }
    h.app->MouseMove(*form, 15, 15);
    EXPECT_EQ(h.app->HoverControl(), a);
    h.app->MouseDown(*form, 15, 15, tk::MouseButton::Left);
    h.app->MouseMove(*form, 15, 45);  // held on a: a follows the pointer
    EXPECT_EQ(h.app->HoverControl(), b);
    h.app->MouseUp(*form, 15, 45, tk::MouseButton::Left);
    h.app->MouseMove(*form, 20, 45);
    EXPECT_EQ(moves, (std::vector<std::string>{"a 5,5", "a 5,35", "b 10,5"}));
    b->Free();
    EXPECT_EQ(h.app->HoverControl(), nullptr);
}

TEST_F(FocusTest, AltAndAButtonsMarkedLetterPressItOnAFormWithAccelerators)
{
    auto button = [&](const std::string& name, const std::string& caption) {
        auto* btn = form->Make<tk::Button>();
        btn->SetParent(form);
        btn->SetName(name);
        btn->SetCaption(caption);
        btn->OnClick = [this](tk::Control& s) { log.push_back("click " + s.Name()); };
        return btn;
    };
    button("add", "&Dodaj pacjenta");
    tk::Button* rename = button("rename", "Z&mie\xf1 nazw\xea");
    tk::Button* hidden = button("hidden", "&Ukryty");
    hidden->Hide();
    tk::Button* off = button("off",
                             "&Wy\xb3\xb1"
                             "czony");
    off->SetEnabled(false);
    button("plain", "Tak && nie");
    button("taken", "&Klawisz kontrolki");
    b->OnKeyDown = [this](tk::Control&, tk::KeyEvent& k) {
        if (k.key == 'K') k.key = 0;  // a key the control takes itself
    };

    struct Case {
        bool accelerators;
        uint16_t key;
        tk::ShiftState shift;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {false, 'D', tk::ssAlt, {}},
        {true, 'D', tk::ssAlt, {"click add"}},
        {true, 'M', tk::ssAlt | tk::ssShift, {"click rename"}},
        {true, 'D', tk::ssAlt | tk::ssCtrl, {}},
        {true, 'D', 0, {}},
        {true, 'U', tk::ssAlt, {}},
        {true, 'W', tk::ssAlt, {}},
        {true, 'N', tk::ssAlt, {}},
        {true, 'K', tk::ssAlt, {}},
    };
    form->SetAccelerators(true);
    for (const Case& k : cases) {
        form->SetAccelerators(k.accelerators);
        b->SetFocus();
        log.clear();
        h.app->KeyDown(k.key, k.shift);
        std::vector<std::string> clicks;
        for (const std::string& line : log)
            if (line.rfind("click ", 0) == 0) clicks.push_back(line);
        EXPECT_EQ(clicks, k.expected) << static_cast<char>(k.key) << " " << int(k.shift);
    }
    h.app->KeyDown('M', tk::ssAlt);
    EXPECT_TRUE(rename->Focused()) << "the pressed button takes the focus";

    struct Mark {
        const char* caption;
        uint16_t key;
        size_t at;
    };
    for (const Mark m :
         {Mark{"&Dodaj", 'D', 0}, Mark{"Z&mie\xf1", 'M', 1}, Mark{"A&&B&c", 'C', 3},
          Mark{"Tak && nie", 0, std::string::npos}, Mark{"koniec&", 0, std::string::npos}, Mark{"&1 raz", '1', 0},
          Mark{"&\xa3\xf3"
               "d\xbc",
               0, 0}}) {
        EXPECT_EQ(tk::AcceleratorKey(m.caption), m.key) << m.caption;
        EXPECT_EQ(tk::AcceleratorPosition(m.caption), m.at) << m.caption;
    }
}

}  // namespace
