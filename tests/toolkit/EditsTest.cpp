// Edits and up-downs:
// - typing, Backspace, Delete, caret keys and Shift selection (a table);
// - OnChange on every text change, by code too, not for the same text;
// - MaxLength and ReadOnly limit typing;
// - an up-down steps its position (clamped, or wrapped), writes it into its
//   edit, then runs OnArrowClick and OnClick; it reads a typed valid number
//   back from the edit; Up/Down in the edit step it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessApp.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/UpDown.h"
#include "toolkit/VirtualKeys.h"

namespace {

// Members initialise in the order declared: the app first, then the form it makes, then the edit
// the form makes. Moving `h` below the others would use it before it exists.
struct EditTest : ::testing::Test {
    testsupport::HeadlessApp h;
    tk::Form* form = h.app->Make<tk::Form>();
    tk::Edit* edit = form->Make<tk::Edit>();

    EditTest()
    {
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 400, 300);
        edit->SetParent(form);
        edit->SetBounds(10, 10, 100, 21);
        form->Show();
        // Key and TypeText name no target control, so the tests that type depend on the edit
        // holding the focus.
        edit->SetFocus();
    }
    void Key(uint16_t key, tk::ShiftState shift = 0) { h.app->KeyDown(key, shift); }
};

TEST_F(EditTest, TypingAndCaretKeys)
{
    using tk::ssShift;
    // A step with a key ignores `text`, which is why those rows carry an empty string.
    struct Step {
        uint16_t key;  // 0: type `text`
        tk::ShiftState shift;
        const char* text;
    };
    // selStart is the left end of the selection, whichever way it was extended: Shift+Left twice
    // from the end of "abcd" gives start 2, length 2. With length 0 it is the caret.
    struct Case {
        const char* start;
        std::vector<Step> steps;
        const char* expected;
        int selStart, selLength;
    };
    // Typing replaces a selection: with "cd" selected, Z gives "abZ" and the caret at 3. A plain
    // Left with all of "abcd" selected collapses to the left end, 0, and does not step back from
    // the end to 3.
    const Case cases[] = {
        {"", {{0, 0, "abc"}}, "abc", 3, 0},
        {"abc", {{tk::VK_BACK, 0, ""}}, "ab", 2, 0},
        {"abc", {{tk::VK_HOME, 0, ""}, {tk::VK_DELETE, 0, ""}}, "bc", 0, 0},
        {"abc", {{tk::VK_LEFT, 0, ""}, {0, 0, "X"}}, "abXc", 3, 0},
        {"abc", {{tk::VK_HOME, 0, ""}, {tk::VK_BACK, 0, ""}}, "abc", 0, 0},
        {"abc", {{tk::VK_DELETE, 0, ""}}, "abc", 3, 0},
        {"abcd", {{tk::VK_LEFT, ssShift, ""}, {tk::VK_LEFT, ssShift, ""}}, "abcd", 2, 2},
        {"abcd", {{tk::VK_LEFT, ssShift, ""}, {tk::VK_LEFT, ssShift, ""}, {0, 0, "Z"}}, "abZ", 3, 0},
        {"abcd", {{tk::VK_HOME, 0, ""}, {tk::VK_RIGHT, ssShift, ""}, {tk::VK_BACK, 0, ""}}, "bcd", 0, 0},
        {"abcd", {{tk::VK_HOME, ssShift, ""}}, "abcd", 0, 4},
        {"abcd", {{tk::VK_HOME, 0, ""}, {tk::VK_END, ssShift, ""}, {tk::VK_LEFT, 0, ""}}, "abcd", 0, 0},
        {"ab", {{0, 0, "\t\x01"}}, "ab", 2, 0},  // control characters are not typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + std::string(" -> ") + c.expected);
        // One row ends with "abc" and the caret at 0, and the next starts from "abc" too. Setting
        // the same text is no change, so clearing first makes each start text a real one.
        edit->SetText("");
        edit->SetText(c.start);  // caret at the end, nothing selected
        for (const Step& s : c.steps) {
            if (s.key == 0) {
                h.app->TypeText(s.text);
            } else {
                Key(s.key, s.shift);
            }
        }
        EXPECT_EQ(edit->Text(), c.expected);
        EXPECT_EQ(edit->SelStart(), c.selStart);
        EXPECT_EQ(edit->SelLength(), c.selLength);
    }
}

TEST_F(EditTest, OnChangeRunsOnEveryTextChange)
{
    std::vector<std::string> changes;
    // The handler reads the text from the control, so the log shows that the new text is already
    // in place when OnChange runs.
    edit->OnChange = [&](tk::Control& c) { changes.push_back(c.Text()); };
    edit->SetText("12");
    edit->SetText("12");  // the same text: nothing
    h.app->TypeText("3");
    Key(tk::VK_BACK);
    Key(tk::VK_LEFT);  // caret keys change no text
    // Five actions leave three entries; the repeated SetText and the caret key add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "123", "12"}));
}

TEST_F(EditTest, MaxLengthAndReadOnlyLimitTyping)
{
    // Of six letters the first three are taken and the rest dropped; the typing as a whole is not
    // refused.
    edit->SetMaxLength(3);
    h.app->TypeText("abcdef");
    EXPECT_EQ(edit->Text(), "abc");
    edit->SetReadOnly(true);
    Key(tk::VK_BACK);
    h.app->TypeText("x");
    EXPECT_EQ(edit->Text(), "abc");
    // The edit is still read-only with a limit of 3 here, so these seven characters pass both
    // limits.
    edit->SetText("by code");  // code is not limited
    EXPECT_EQ(edit->Text(), "by code");
}

TEST_F(EditTest, EnteringByTabSelectsAllAndAClickPlacesTheCaret)
{
    auto* second = form->Make<tk::Edit>();
    second->SetParent(form);
    second->SetBounds(10, 50, 100, 21);
    second->SetText("hello");
    // Tab moves on from the fixture's edit, which has the focus, to the second one.
    Key(tk::VK_TAB);
    EXPECT_EQ(form->ActiveControl(), second);
    EXPECT_EQ(second->SelLength(), 5);
    // The edit's left edge is at 10, so x = 11 is one pixel inside it. The click must also drop
    // the selection that Tab made.
    h.app->MouseDown(*form, 11, 55, tk::MouseButton::Left);  // before the first letter
    h.app->MouseUp(*form, 11, 55, tk::MouseButton::Left);
    EXPECT_EQ(second->SelStart(), 0);
    EXPECT_EQ(second->SelLength(), 0);
}

struct UpDownTest : EditTest {
    tk::UpDown* ud = form->Make<tk::UpDown>();
    std::vector<std::string> log;

    UpDownTest()
    {
        ud->SetParent(form);
        ud->SetMin(10);
        ud->SetMax(100);
        ud->SetIncrement(5);
        ud->SetPosition(50);
        // Associating comes last, so the range and the position 50 are already set when the
        // position is written into the edit.
        ud->SetAssociate(edit);
        // Logging the position together with the edit's text proves the order: "up 55 55" can
        // appear only if the edit was written before this handler ran.
        ud->OnArrowClick = [this](tk::UpDown& u, tk::UpDownButton b) {
            log.push_back((b == tk::UpDownButton::Up ? "up " : "down ") + std::to_string(u.Position()) + " " +
                          edit->Text());
        };
        ud->OnClick = [this](tk::Control&) { log.push_back("click"); };
    }
};

TEST_F(UpDownTest, AssociatingWritesThePositionAndPlacesTheArrowsAtTheEdit)
{
    EXPECT_EQ(edit->Text(), "50");
    // The arrows sit against the edit's right edge: 10 + 100 = 110.
    EXPECT_EQ(ud->Left(), edit->Left() + edit->Width());
    EXPECT_EQ(ud->Top(), edit->Top());
    EXPECT_EQ(ud->Height(), edit->Height());
    EXPECT_EQ(edit->AssociatedUpDown(), ud);
}

TEST_F(UpDownTest, ArrowsStepClampOrWrapThenReport)
{
    ud->ClickButton(tk::UpDownButton::Up);
    EXPECT_EQ(log, (std::vector<std::string>{"up 55 55", "click"}));
    // Moving by code adds nothing to the log; the counts below rely on that.
    ud->SetPosition(98);
    // 98 + 5 would be 103, beyond the maximum of 100.
    ud->ClickButton(tk::UpDownButton::Up);  // clamped to the maximum
    EXPECT_EQ(edit->Text(), "100");
    ud->ClickButton(tk::UpDownButton::Up);  // at the limit: still reports
    // Three clicks so far with two entries apiece, the click at the limit included.
    EXPECT_EQ(log.size(), 6u);
    ud->SetWrap(true);
    // With wrapping on, a step up from 100 lands on the minimum, 10, and the step down from there
    // returns to 100.
    ud->ClickButton(tk::UpDownButton::Up);
    EXPECT_EQ(ud->Position(), 10);
    ud->ClickButton(tk::UpDownButton::Down);
    EXPECT_EQ(ud->Position(), 100);
    ud->SetPosition(500);  // by code: clamped, no report
    EXPECT_EQ(edit->Text(), "100");
    // Five clicks make ten entries, so SetPosition(500) added none.
    EXPECT_EQ(log.size(), 10u);
}

TEST_F(UpDownTest, PositionReadsAValidNumberTypedIntoTheEdit)
{
    struct Case {
        const char* typed;
        int position;
    };
    // Spaces around the number and a leading zero are accepted. "12a" and the empty text are no
    // numbers, and 105, 5 and -20 lie outside 10..100, so the stored 50 stands.
    const Case cases[] = {{"70", 70}, {" 35 ", 35}, {"070", 70}, {"12a", 50},
                          {"", 50},   {"105", 50},  {"5", 50},   {"-20", 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Resetting to 50 gives the rejected rows a known value to fall back on, not the number
        // read in the row before.
        ud->SetPosition(50);
        edit->SetText(c.typed);
        EXPECT_EQ(ud->Position(), c.position);
    }
    // A click steps from the typed number.
    edit->SetText("70");
    // 70 - 5 = 65; stepping from the stored position 50 would have given 45.
    ud->ClickButton(tk::UpDownButton::Down);
    EXPECT_EQ(edit->Text(), "65");
}

TEST_F(UpDownTest, MouseOnTheArrowsAndUpDownKeysInTheEditStep)
{
    // Two pixels in from the top and bottom edges, these points fall on the up and the down arrow.
    const tk::Point top = ud->ClientToForm({ud->Width() / 2, 2});
    const tk::Point bottom = ud->ClientToForm({ud->Width() / 2, ud->Height() - 2});
    h.app->MouseDown(*form, top.x, top.y, tk::MouseButton::Left);
    h.app->MouseUp(*form, top.x, top.y, tk::MouseButton::Left);
    EXPECT_EQ(edit->Text(), "55");
    h.app->MouseDown(*form, bottom.x, bottom.y, tk::MouseButton::Left);
    h.app->MouseUp(*form, bottom.x, bottom.y, tk::MouseButton::Left);
    EXPECT_EQ(edit->Text(), "50");
    EXPECT_EQ(log, (std::vector<std::string>{"up 55 55", "click", "down 50 50", "click"}));
    // The keys are tested from the edit, so it must have the focus again after the mouse clicks.
    edit->SetFocus();
    Key(tk::VK_UP);
    Key(tk::VK_UP);
    Key(tk::VK_DOWN);
    // From 50 the keys go 55, 60 and back to 55.
    EXPECT_EQ(edit->Text(), "55");
    ud->SetEnabled(false);  // a disabled up-down does not step from the edit
    Key(tk::VK_UP);
    EXPECT_EQ(edit->Text(), "55");
}

TEST_F(UpDownTest, EitherSideMayGoFirst)
{
    ud->OnArrowClick = nullptr;  // the fixture's handler reads the edit
    // Each side must forget the other when that one is freed. Here the edit goes first; below, the
    // up-down does.
    edit->Free();
    EXPECT_EQ(ud->Associate(), nullptr);
    ud->ClickButton(tk::UpDownButton::Up);  // no edit: the stored position steps
    EXPECT_EQ(ud->Position(), 55);
    auto* other = form->Make<tk::Edit>();
    ud->SetAssociate(other);
    ud->Free();
    EXPECT_EQ(other->AssociatedUpDown(), nullptr);
}

}  // namespace
