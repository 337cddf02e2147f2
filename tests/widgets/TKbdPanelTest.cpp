// TKbdPanel: the key table's layout, sizes and pens from the host, the font
// fitted to the keys, cursor moves (Right, Left, Down, Up) with their
// notifications, the key-down guard, mouse picks, letter lists, the pressed
// look, and a screenshot of the whole alphabet.
#include <gtest/gtest.h>

#include <memory>

#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/VirtualKeys.h"
#include "widgets/TKbdPanel.h"
#include "widgets/WidgetFixture.h"

namespace {

using widgettest::Cp;

// Drives a letter keyboard through its public calls and through simulated mouse clicks, then
// checks the layout, cursor, pens and notifications that result. The fixture places a 960 x 160
// host on a form and hands the keyboard three hidden buttons, whose click handlers count the
// notices. Expected coordinates in the tests derive from that host size, so changing it means
// recomputing them. Tests that care about notices start from cleared counters, and key presses are
// paired with releases unless the guard against repeats is itself under test.
class KbdPanelTest : public ::testing::Test {
protected:
    KbdPanelTest()
    {
        form = h.app->Make<tk::Form>();
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 1024, 768);
        host = form->Make<tk::Panel>();
        host->SetParent(form);
        host->SetColor(tk::RGB(200, 220, 240));
        host->SetBounds(32, 500, 960, 160);
        for (int i = 0; i < 3; ++i) {
            notifiers[i] = form->Make<tk::Button>();
            notifiers[i]->SetParent(form);
            notifiers[i]->Hide();
            // The index is captured by value, since each handler outlives the loop variable. The
            // order must match the constructor arguments below: 0 press, 1 active, 2 escape.
            notifiers[i]->OnClick = [this, i](tk::Control&) { ++notified[i]; };
        }
        // Built after the host has its colour and bounds, because the first layout takes its sizes
        // from them.
        kbd = std::make_unique<TKbdPanel>(*host, *notifiers[0], *notifiers[1], *notifiers[2]);
        form->Show();
    }

    // Returns the first visible slot with this caption, so a repeated letter gives its leftmost
    // key, or -1 if no visible key has it. Hidden slots are skipped because they do not count as
    // keys on show.
    int SlotOf(const std::string& utf8Letter) const
    {
        for (int i = 0; i < TKbdPanel::SlotCount; ++i) {
            if (kbd->SlotVisible(i) && kbd->KeyLabel(i).Caption() == Cp(utf8Letter)) {
                return i;
            }
        }
        return -1;
    }

    // The release matters: without it the guard would swallow the next key-down.
    void Press(int key)
    {
        kbd->KeyDown(key);
        kbd->KeyUp(key);
    }

    // Takes host coordinates, as the key shapes report them, and shifts them by the host's
    // position, because the application expects form coordinates. Host point (1, 1) becomes (33,
    // 501).
    void ClickAt(int hostX, int hostY)
    {
        h.app->MouseDown(*form, host->Left() + hostX, host->Top() + hostY, tk::MouseButton::Left);
        h.app->MouseUp(*form, host->Left() + hostX, host->Top() + hostY, tk::MouseButton::Left);
    }

    // Puts the cursor on a letter with a mouse click and forgets the notice.
    void CursorTo(const std::string& utf8Letter)
    {
        const tk::Shape& shape = kbd->KeyShape(SlotOf(utf8Letter));
        ClickAt(shape.Left() + shape.Width() / 2, shape.Top() + shape.Height() / 2);
        // A failed ASSERT leaves only this helper; the calling test runs on, with the counters not
        // cleared.
        ASSERT_EQ(kbd->CurrentLetter(), Cp(utf8Letter));
        // The click that placed the cursor has itself raised the active notice, which would
        // otherwise be counted in the test.
        notified = {0, 0, 0};
    }

    testsupport::HeadlessApp h;
    testsupport::TempDir dir;
    tk::Form* form = nullptr;
    tk::Panel* host = nullptr;
    std::array<tk::Button*, 3> notifiers{};
    std::array<int, 3> notified{0, 0, 0};  // press, active, escape
    // Declared last and so destroyed first, while the host and buttons it was given by reference
    // still exist.
    std::unique_ptr<TKbdPanel> kbd;
};

TEST_F(KbdPanelTest, KeyTableLayout)
{
    struct Case {
        const char* letter;
        int row;
        float x;
    };
    // The upper row has 24 letters in columns 0 to 23 and the lower row 8 accented ones, 32 in
    // all. Most accented letters stand under their base letter, as ć under c in column 2; ź goes
    // under y in column 22 because ż takes the place under z.
    const Case cases[] = {
        {"a", 0, 0}, {"b", 0, 1}, {"ł", 0, 12}, {"m", 0, 13}, {"w", 0, 21}, {"y", 0, 22}, {"z", 0, 23}, {"ą", 1, 0},
        {"ć", 1, 2}, {"ę", 1, 4}, {"ń", 1, 14}, {"ó", 1, 15}, {"ś", 1, 18}, {"ź", 1, 22}, {"ż", 1, 23},
    };
    for (const Case& c : cases) {
        const int slot = SlotOf(c.letter);
        ASSERT_GE(slot, 0) << c.letter;
        EXPECT_EQ(kbd->KeyRow(slot), c.row) << c.letter;
        EXPECT_FLOAT_EQ(kbd->KeyX(slot), c.x) << c.letter;
    }
    EXPECT_EQ(SlotOf("q"), -1);
    EXPECT_EQ(kbd->KeysShown(), 32);
    EXPECT_EQ(kbd->Rows(), 2);
    EXPECT_EQ(kbd->Cursor(), 0);
    EXPECT_EQ(kbd->CurrentLetter(), "a");
    EXPECT_EQ(kbd->KeyShape(0).Name(), "KbdKey0");
    EXPECT_EQ(kbd->KeyLabel(31).Name(), "KbdLabel31");
    EXPECT_EQ(kbd->KeyLabel(31).Caption(), Cp("ż"));
    EXPECT_EQ(host->BevelOuter(), tk::Bevel::None);
    EXPECT_EQ(host->BevelInner(), tk::Bevel::None);
    EXPECT_EQ(host->Color(), tk::RGB(200, 220, 240));
}

TEST_F(KbdPanelTest, SizesAndPensFromTheHost)
{
    // 960 × 160 in 24 columns and 2 rows: column 40, row 80; keys 36 × 70;
    // pen 3 and cursor pen 5, the cursor's frame growing outward.
    const tk::Shape& b = kbd->KeyShape(1);
    // Column 1 starts at 40 and the 36 wide key is centred in 40, giving 42 to 78; in a row of 80
    // the 70 high key runs from 5 to 75.
    EXPECT_EQ(b.BoundsRect(), (tk::Rect{42, 5, 78, 75}));
    EXPECT_EQ(b.GetPen().width, 3);
    EXPECT_EQ(b.GetPen().color, tk::RGB(0, 85, 43));
    EXPECT_EQ(b.GetBrush().color, tk::RGB(255, 252, 238));
    const tk::Shape& cursor = kbd->KeyShape(0);
    // The plain key would be {2, 5, 38, 75}. The pen is 2 wider, so each edge moves out by 2.
    EXPECT_EQ(cursor.BoundsRect(), (tk::Rect{0, 3, 40, 77}));
    EXPECT_EQ(cursor.GetPen().width, 5);
    EXPECT_EQ(cursor.GetPen().color, tk::RGB(128, 128, 48));
    EXPECT_EQ(kbd->KeyShape(SlotOf("ż")).BoundsRect(), (tk::Rect{922, 85, 958, 155}));

    EXPECT_EQ(kbd->RunWidth(0), 0);
    EXPECT_EQ(kbd->RunWidth(-3), 0);
    EXPECT_EQ(kbd->RunWidth(1), 40);
    // Three widths of the cursor key plus two gaps. The gap is the left edge of key 1 less the
    // right edge of key 0, 42 - 40 = 2, so the run is 120 + 4 = 124.
    EXPECT_EQ(kbd->RunWidth(3), 3 * 40 + 0 + 2 * (42 - 0 - 40));
    // The host height scaled by key width over key height, about 77.35 here.
    EXPECT_FLOAT_EQ(kbd->PreferredHeight(), 160.0f * 0.94f * 36.0f / 70.0f);
}

TEST_F(KbdPanelTest, OneFontFittedToEveryKey)
{
    const int size = kbd->FontSize();
    ASSERT_GT(size, 0);
    for (int i = 0; i < TKbdPanel::SlotCount; ++i) {
        const tk::Shape& shape = kbd->KeyShape(i);
        const tk::Label& label = kbd->KeyLabel(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(label.GetFont().name, "Verdana");
        EXPECT_EQ(label.GetFont().size, size);
        EXPECT_EQ(label.GetFont().color, tk::clBlack);
        EXPECT_EQ(label.Color(), tk::RGB(255, 252, 238));
        const int pen = shape.GetPen().width;
        // Room is measured inside the pen. The cursor key grows by as much as its pen does, so its
        // inner width is the same: 40 - 2 * 5 = 36 - 2 * 3 = 30. Moving the cursor therefore does
        // not change which font fits.
        EXPECT_GE(shape.Width() - 2 * pen, label.Width());
        EXPECT_GE(shape.Height() - 2 * pen, label.Height() + 2);
        // Centred in its shape, in front of it.
        EXPECT_EQ(label.Left(), shape.Left() + (shape.Width() - label.Width()) / 2);
        EXPECT_EQ(label.Top(), shape.Top() + (shape.Height() - label.Height()) / 2);
    }
    // One point more would not fit some key (the size started at 24).
    if (size < 24) {
        // Shows that the size is the largest possible, not merely one that fits. At 24 the search
        // never had to shrink, so there is nothing to prove.
        bool someTooBig = false;
        for (int i = 0; i < TKbdPanel::SlotCount; ++i) {
            // A copy, so trying the larger size leaves the label's own font alone.
            tk::Font f = kbd->KeyLabel(i).GetFont();
            f.size = size + 1;
            const tk::Size e = h.app->Fonts().TextExtent(f, kbd->KeyLabel(i).Caption());
            const tk::Shape& shape = kbd->KeyShape(i);
            const int pen = shape.GetPen().width;
            someTooBig = someTooBig || shape.Width() - 2 * pen < e.cx || shape.Height() - 2 * pen < e.cy + 2;
        }
        EXPECT_TRUE(someTooBig);
    }
}

TEST_F(KbdPanelTest, CursorMoves)
{
    // None is -1 so that it matches no notifier index, and the loop below then expects three
    // zeros.
    enum Notice { None = -1, PressN = 0, ActiveN = 1, EscapeN = 2 };
    struct Case {
        const char* from;
        int key;
        const char* to;
        int notice;
    };
    // Down picks the lower key with the nearest column, and the earlier slot wins a tie: from d in
    // column 3, ć in column 2 and ę in column 4 are equally near. Down from the lower row leaves
    // the panel with an escape notice, while Up from the upper row does nothing. Left and Right
    // stay within their row and do not wrap.
    const Case cases[] = {
        {"n", tk::VK_DOWN, "ń", None},      {"ń", tk::VK_UP, "n", None},
        {"b", tk::VK_DOWN, "ą", None},  // ą and ć both one column away: the first wins
        {"y", tk::VK_DOWN, "ź", None},      {"z", tk::VK_DOWN, "ż", None},
        {"d", tk::VK_DOWN, "ć", None},  // ć at distance 1 comes before ę
        {"ą", tk::VK_DOWN, "ą", EscapeN},   {"ż", tk::VK_DOWN, "ż", EscapeN},
        {"a", tk::VK_UP, "a", None},        {"ś", tk::VK_UP, "s", None},
        {"a", tk::VK_RIGHT, "b", None},     {"z", tk::VK_RIGHT, "z", None},  // the next slot is in the other row
        {"ą", tk::VK_RIGHT, "ć", None},     {"ż", tk::VK_RIGHT, "ż", None},
        {"b", tk::VK_LEFT, "a", None},      {"a", tk::VK_LEFT, "a", None},
        {"ą", tk::VK_LEFT, "ą", None},      {"k", tk::VK_INSERT, "k", PressN},
        {"k", tk::VK_NUMPAD0, "k", PressN}, {"k", tk::VK_RETURN, "k", None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
        CursorTo(c.from);
        Press(c.key);
        EXPECT_EQ(kbd->CurrentLetter(), Cp(c.to));
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(notified[n], n == c.notice ? 1 : 0) << "notifier " << n;
        }
    }
}

// A key-down is ignored while the guard is set by an earlier one. A key-up clears it, and so does
// switching the pressed look on.
TEST_F(KbdPanelTest, KeyDownGuardAndTab)
{
    kbd->KeyDown(tk::VK_RIGHT);
    kbd->KeyDown(tk::VK_RIGHT);  // auto-repeat before the key-up
    kbd->KeyDown(tk::VK_RIGHT);
    EXPECT_EQ(kbd->CurrentLetter(), "b");
    kbd->KeyUp(tk::VK_RIGHT);
    kbd->KeyDown(tk::VK_RIGHT);
    EXPECT_EQ(kbd->CurrentLetter(), "c");
    kbd->SetPressedLook(true);  // clears the guard too
    kbd->KeyDown(tk::VK_RIGHT);
    EXPECT_EQ(kbd->CurrentLetter(), "d");
    kbd->SetPressedLook(false);
    // Ignored, because switching the pressed look off does not clear the guard that the previous
    // key-down set.
    kbd->KeyDown(tk::VK_RIGHT);
    EXPECT_EQ(kbd->CurrentLetter(), "d");

    EXPECT_EQ(notified[2], 0);
    // Tab acts on its release and needs no key-down before it. That release also clears the guard
    // still held by Right, which is why the next key-down moves to e.
    kbd->KeyUp(tk::VK_TAB);
    EXPECT_EQ(notified[2], 1);
    kbd->KeyDown(tk::VK_RIGHT);
    EXPECT_EQ(kbd->CurrentLetter(), "e");
}

TEST_F(KbdPanelTest, MousePicks)
{
    const tk::Shape& k = kbd->KeyShape(SlotOf("k"));
    // Two pixels in from the left edge is clear of the centred label, so the shape's own mouse
    // handling is tested here and the label's further down.
    ClickAt(k.Left() + 2, k.Top() + k.Height() / 2);  // on the shape, off the label
    EXPECT_EQ(kbd->CurrentLetter(), "k");
    EXPECT_EQ(notified[1], 1);
    const tk::Label& m = kbd->KeyLabel(SlotOf("m"));
    ClickAt(m.Left() + m.Width() / 2, m.Top() + m.Height() / 2);
    EXPECT_EQ(kbd->CurrentLetter(), "m");
    EXPECT_EQ(notified[1], 2);

    // The right button and the gaps between keys do nothing.
    const tk::Shape& p = kbd->KeyShape(SlotOf("p"));
    h.app->MouseDown(*form, host->Left() + p.Left() + 5, host->Top() + p.Top() + 5, tk::MouseButton::Right);
    h.app->MouseUp(*form, host->Left() + p.Left() + 5, host->Top() + p.Top() + 5, tk::MouseButton::Right);
    // Keys start 5 pixels below the top of their row, so this point lies above the first key.
    ClickAt(1, 1);
    EXPECT_EQ(kbd->CurrentLetter(), "m");
    EXPECT_EQ(notified[1], 2);
}

TEST_F(KbdPanelTest, LetterLists)
{
    struct Case {
        const char* list;
        const char* shown;  // the visible keys in slot order
        int rows;
    };
    // An entry is a space, a letter, then a semicolon for one key or a comma and a count. Keys
    // come out in key table order, not list order, so the accented vowels follow the plain ones.
    // If a letter has both forms, the single one wins wherever it stands, a comma without a number
    // means one key, and capitals are accepted.
    const Case cases[] = {
        {" k,2 t; o; ", "kkot", 1},
        {" o; t; k,2 ", "kkot", 1},
        {" o; o,3 ", "o", 1},
        {" o,3 o; ", "o", 1},
        {" a,3 ", "aaa", 1},
        {" a, ", "a", 1},
        {" A; Ż; ", "aż", 1},
        {" a; ą; e; ę; i; o; u; ó; y; ", "aeiouyąęó", 1},
        {"k; ", "", 1},                                          // no space before the letter
        {" k,30 a,30 ", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaakk", 2},  // at most 32 keys
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        kbd->SetLetters(Cp(c.list), false);
        EXPECT_TRUE(kbd->ListMode());
        std::string shown;
        int visible = 0;
        float x = 0;
        for (int i = 0; i < TKbdPanel::SlotCount; ++i) {
            EXPECT_EQ(kbd->KeyShape(i).Visible(), kbd->SlotVisible(i));
            if (kbd->SlotVisible(i)) {
                // Equal only if no hidden slot came before this one. Cursor moves in list mode
                // rely on visible slots having no holes.
                EXPECT_EQ(i, visible) << "visible slots come first";
                shown += kbd->KeyLabel(i).Caption();
                EXPECT_EQ(kbd->KeyRow(i), 0);
                // Columns are renumbered from 0 without gaps, unlike in the full alphabet, where a
                // letter keeps its own column.
                EXPECT_FLOAT_EQ(kbd->KeyX(i), x);
                x += 1;
                ++visible;
            }
        }
        EXPECT_EQ(shown, Cp(c.shown));
        EXPECT_EQ(kbd->KeysShown(), visible);
        EXPECT_EQ(kbd->Rows(), c.rows);
        // With no visible key the cursor does not end on slot 0, so that case is left out here.
        if (visible > 0) {
            EXPECT_EQ(kbd->Cursor(), 0);
        }
    }
    EXPECT_EQ(TKbdPanel::VowelList(), Cp(" a; ą; e; ę; i; o; u; ó; y; "));
}

TEST_F(KbdPanelTest, ListModeMovesAndTheWayBack)
{
    kbd->SetLetters(Cp(" k,2 t; o; "), false);
    EXPECT_EQ(kbd->CurrentLetter(), "k");
    Press(tk::VK_LEFT);
    EXPECT_EQ(kbd->Cursor(), 0);
    // The slots hold k, k, o, t, so three steps from slot 0 reach t in slot 3. Repeated letters
    // are separate stops.
    for (int i = 0; i < 3; ++i) {
        Press(tk::VK_RIGHT);
    }
    EXPECT_EQ(kbd->Cursor(), 3);
    EXPECT_EQ(kbd->CurrentLetter(), "t");
    Press(tk::VK_RIGHT);  // only hidden slots follow: it stays
    EXPECT_EQ(kbd->Cursor(), 3);
    Press(tk::VK_DOWN);  // one row only: leaving the panel
    EXPECT_EQ(notified[2], 1);
    EXPECT_EQ(kbd->Cursor(), 3);

    // A list of unknown letters hides every key; the cursor ends on the last slot.
    kbd->SetLetters(" q; x; ", false);
    EXPECT_EQ(kbd->KeysShown(), 0);
    EXPECT_EQ(kbd->Cursor(), 31);
    // The cursor still has a valid slot number, but a hidden slot yields no letter. Callers must
    // be ready for an empty one.
    EXPECT_EQ(kbd->CurrentLetter(), "");
    Press(tk::VK_RIGHT);
    Press(tk::VK_LEFT);
    EXPECT_EQ(kbd->CurrentLetter(), "");

    // Back to the whole alphabet.
    kbd->SetLetters("", false);
    EXPECT_FALSE(kbd->ListMode());
    EXPECT_EQ(kbd->KeysShown(), 32);
    EXPECT_EQ(kbd->Rows(), 2);
    EXPECT_FLOAT_EQ(kbd->KeyX(SlotOf("ż")), 23);
    EXPECT_EQ(kbd->KeyRow(SlotOf("ż")), 1);
}

TEST_F(KbdPanelTest, AdjustHeightAndReset)
{
    // Passing true also makes the keyboard set its host's height, which the other tests leave
    // alone.
    kbd->SetLetters(TKbdPanel::VowelList(), true);
    // One row of the whole height: keys 140 high, 36 wide.
    EXPECT_EQ(host->Height(), static_cast<int>(160.0f * 0.94f * 36.0f / 140.0f));
    const tk::Shape& a = kbd->KeyShape(0);
    // The keys must have been laid out again after the host shrank, or they would still be 140
    // high.
    EXPECT_LE(a.Height(), host->Height());
    Press(tk::VK_RIGHT);
    EXPECT_EQ(kbd->CurrentLetter(), "e");
    kbd->Reset();
    EXPECT_EQ(kbd->Cursor(), 0);
    EXPECT_EQ(kbd->CurrentLetter(), "a");
}

TEST_F(KbdPanelTest, PressedLookColoursTheCursorFrame)
{
    CursorTo("r");
    const tk::Shape& r = kbd->KeyShape(SlotOf("r"));
    kbd->SetPressedLook(true);
    EXPECT_TRUE(kbd->PressedLook());
    EXPECT_EQ(r.GetPen().color, tk::RGB(255, 232, 48));
    // The neighbour keeps the ordinary frame colour: the pressed look belongs to the cursor key
    // alone.
    EXPECT_EQ(kbd->KeyShape(SlotOf("s")).GetPen().color, tk::RGB(0, 85, 43));
    kbd->SetPressedLook(false);
    EXPECT_EQ(r.GetPen().color, tk::RGB(128, 128, 48));
}

TEST_F(KbdPanelTest, TinyHostAndDestruction)
{
    host->SetHeight(8);  // the screen's starting height before it sizes the host
    kbd->Relayout();
    EXPECT_GE(kbd->FontSize(), 0);
    EXPECT_GE(kbd->PreferredHeight(), 0.0f);
    host->SetBounds(0, 0, 0, 0);
    kbd->Relayout();
    // An empty host has keys of zero height, so the width to height ratio cannot be formed and the
    // result must be exactly 0.
    EXPECT_EQ(kbd->PreferredHeight(), 0.0f);
    kbd.reset();
    // The host outlives the keyboard, which must take its shapes and labels out of both the child
    // list and the component list.
    EXPECT_TRUE(host->Children().empty());
    EXPECT_EQ(host->ComponentCount(), 0u);
}

TEST_F(KbdPanelTest, ScreenshotOfTheWholeAlphabet)
{
    // Moves the cursor off a, so the pixels checked near a and b belong to ordinary keys with the
    // thin pen.
    CursorTo("k");
    const std::string path = widgettest::SaveScreenshot(*host, dir.Path(), "letter_panel_alphabet.png");
    const tk::Bitmap shot = tk::RenderToBitmap(*host);
    ASSERT_EQ(shot.Width(), 960);
    ASSERT_EQ(shot.Height(), 160);
    // The face of "b" just inside its frame, and the host's colour between keys.
    EXPECT_EQ(shot.ColorAt(42 + 5, 5 + 5), tk::RGB(255, 252, 238));
    // Key a ends at x 38, b starts at 42 and both end at y 75, so this point is in the gap.
    EXPECT_EQ(shot.ColorAt(40, 79), tk::RGB(200, 220, 240));
}

}  // namespace
