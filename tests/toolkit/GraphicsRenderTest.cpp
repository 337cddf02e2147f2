// Off-screen rendering of control trees: a form holding every control kind
// drawn to PNG (also into TARNILO_SCREENSHOT_DIR when set, for a person to
// look at), with pixels checked where they matter: a shape's pen on its edge,
// a label's text inside its bounds, hidden controls not drawn, children
// clipped to their parent and stacked in z-order, bevels, image placement,
// the open drop-down list over everything, disabled text in grey, and the
// children of a framed form inside its frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Cp1250.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/GroupBox.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioButton.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/Shape.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/UpDown.h"
#include "toolkit/paint/PaintHelpers.h"

namespace {

// Its channels add up to 660, far above the 300 under which CountInk counts a pixel, so bare form
// never passes for text.
constexpr tk::TColor kFormColor = tk::RGB(200, 220, 240);
// Only shapes that must stay invisible are given this colour, so a single pixel of it in a picture
// is a failure.
constexpr tk::TColor kHiddenColor = tk::RGB(255, 0, 255);

/// The toolkit's texts are CP1250; this source is UTF-8.
std::string Cp(const char* utf8)
{
    return platform::Utf8ToCp1250(utf8);
}

// Googletest builds a fresh fixture for each test, so every test starts with its own application,
// empty form and temporary folder, and nothing drawn by one test can reach another.
class GraphicsRender : public ::testing::Test {
protected:
    GraphicsRender()
    {
        // Without a border the form's client area starts at pixel (0, 0) of the rendered bitmap,
        // so a control's bounds on the form can be used directly as pixel coordinates. A test that
        // turns the frame on has to add its offset.
        form = h.app->Make<tk::Form>();
        form->SetName("EveryKind");
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 480, 360);
        form->SetColor(kFormColor);
    }

    template <class T>
    T* Add(tk::Control& parent, int left, int top, int width, int height, const std::string& name)
    {
        // The form makes the control even when another control becomes its parent. The parent
        // decides where it is drawn: left and top count from the parent's corner, so (30, 30)
        // inside a panel at (20, 20) lands on pixel (50, 50).
        T* c = form->Make<T>();
        c->SetName(name);
        c->SetParent(&parent);
        c->SetBounds(left, top, width, height);
        return c;
    }

    tk::Label* AddLabel(tk::Control& parent, int left, int top, int width, int height, const std::string& text)
    {
        auto* l = Add<tk::Label>(parent, left, top, width, height,
                                 "L" + std::to_string(left) + "_" + std::to_string(top));
        // A new label sizes itself to its text, so the bounds given by Add may not last. With
        // auto-size off the caption can no longer change them, and they are set once more below.
        l->SetAutoSize(false);
        l->SetCaption(text);
        l->SetBounds(left, top, width, height);
        return l;
    }

    /// Saves the picture in the test's folder and, when asked for, where a
    /// person can look at it.
    void Save(tk::Control& c, const std::string& file)
    {
        // A failed ASSERT leaves only this function: the second copy is skipped, but the calling
        // test goes on with its pixel checks.
        ASSERT_TRUE(tk::RenderToPng(c, temp / file));
        // An empty variable counts as unset; otherwise the path would become "/" plus the file
        // name, in the root folder.
        if (const char* dir = std::getenv("TARNILO_SCREENSHOT_DIR"); dir && *dir) {
            EXPECT_TRUE(tk::RenderToPng(c, std::string(dir) + "/" + file));
        }
    }

    // Right and bottom are exclusive, so {430, 8, 470, 48} covers 40 x 40 pixels. The match is
    // exact: a pixel blended at an edge is not counted.
    static int CountColor(const tk::Bitmap& b, tk::TColor color, const tk::Rect& r)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += b.ColorAt(x, y) == color;
        return n;
    }

    /// Pixels in r that are much darker than the colour around them.
    static int CountInk(const tk::Bitmap& b, const tk::Rect& r, int below = 100)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const tk::TColor c = b.ColorAt(x, y);
                // The channel sum is compared with three times the limit, so the average counts
                // and not each channel. By default the sum must be under 300: black (0) is ink,
                // but so is pure red or blue (255), so the rectangle must keep clear of strong
                // colours.
                n += tk::RedOf(c) + tk::GreenOf(c) + tk::BlueOf(c) < 3 * below;
            }
        return n;
    }

    testsupport::HeadlessApp h;
    testsupport::TempDir temp;
    // A plain pointer to a form made through h.app; the tests free controls they made on it, but
    // leave the form itself alone.
    tk::Form* form = nullptr;
};

TEST_F(GraphicsRender, AFormWithEveryControlKind)
{
    auto* panel = Add<tk::Panel>(*form, 8, 8, 150, 60, "Panel");
    panel->SetBevelOuter(tk::Bevel::Raised);
    panel->SetBevelInner(tk::Bevel::Lowered);
    // Each bevel is two pixels wide: the raised one takes offsets 0 and 1 from the panel's edge,
    // the lowered one 2 and 3. That is why the checks below look at (8, 8) for the outer and (10,
    // 10) for the inner bevel.
    panel->SetBevelWidth(2);
    panel->SetCaption("Panel");

    auto* label = AddLabel(*form, 170, 8, 120, 24, "Poziom");
    label->SetFont({"Arial", 12, true, false, tk::clBlack});

    auto* shape = Add<tk::Shape>(*form, 300, 8, 60, 40, "Shape");
    shape->SetPen({tk::clRed, 4, tk::PenStyle::Solid});
    shape->SetBrush({tk::clYellow, tk::BrushStyle::Solid});

    auto* circle = Add<tk::Shape>(*form, 370, 8, 50, 40, "Circle");
    circle->SetShape(tk::ShapeType::Circle);
    circle->SetPen({tk::clGreen, 2, tk::PenStyle::Solid});

    auto* image = Add<tk::Image>(*form, 430, 8, 40, 40, "Image");
    // The value holds alpha, red, green and blue from the top byte down, so this is opaque blue
    // and reads back as clBlue.
    tk::Bitmap picture(20, 10, 0xFF0000FFu);
    image->SetPicture(picture);
    image->SetProportional(true);
    image->SetCenter(true);

    auto* check = Add<tk::CheckBox>(*form, 8, 80, 120, 20, "Check");
    check->SetCaption(Cp("Dźwięk"));
    check->SetChecked(true);
    auto* radio = Add<tk::RadioButton>(*form, 8, 104, 120, 20, "Radio");
    radio->SetCaption("Jeden");
    radio->SetChecked(true);

    auto* group = Add<tk::GroupBox>(*form, 140, 76, 150, 60, "Group");
    group->SetCaption("Odpowiedzi");
    AddLabel(*group, 8, 20, 80, 16, Cp("prawidłowe"));

    auto* radios = Add<tk::RadioGroup>(*form, 300, 60, 170, 80, "Radios");
    radios->SetCaption("Tempo");
    radios->SetItems({"wolne", Cp("średnie"), "szybkie"});
    radios->SetItemIndex(1);

    auto* edit = Add<tk::Edit>(*form, 8, 150, 100, 21, "Edit");
    edit->SetCaption("12");
    auto* upDown = Add<tk::UpDown>(*form, 108, 150, 17, 21, "UpDown");
    upDown->SetAssociate(edit);

    auto* typed = Add<tk::Edit>(*form, 140, 150, 120, 21, "Typed");
    typed->SetCaption("kot");

    auto* combo = Add<tk::ComboBox>(*form, 300, 150, 140, 21, "Combo");
    combo->SetStyle(tk::ComboStyle::DropDownList);
    combo->SetItems({"pierwszy", "drugi", "trzeci"});
    combo->SetItemIndex(1);

    auto* button = Add<tk::Button>(*form, 8, 200, 90, 28, "Button");
    button->SetCaption("OK");
    button->SetDefault(true);
    auto* speed = Add<tk::SpeedButton>(*form, 110, 200, 90, 28, "Speed");
    speed->SetCaption("GOTOWE");
    auto* disabled = Add<tk::Button>(*form, 210, 200, 90, 28, "Disabled");
    disabled->SetCaption(Cp("Wyłączony"));
    disabled->SetEnabled(false);

    auto* hidden = Add<tk::Shape>(*form, 8, 250, 100, 50, "Hidden");
    hidden->SetBrush({kHiddenColor, tk::BrushStyle::Solid});
    hidden->Hide();
    auto* hiddenPanel = Add<tk::Panel>(*form, 120, 250, 100, 50, "HiddenPanel");
    auto* inHidden = Add<tk::Shape>(*hiddenPanel, 0, 0, 100, 50, "InHidden");
    inHidden->SetBrush({kHiddenColor, tk::BrushStyle::Solid});
    // The shape inside is never hidden itself; only its parent is, so this covers the case where a
    // control's own visible state is not enough to draw it.
    hiddenPanel->Hide();
    form->Show();
    typed->SetFocus();

    Save(*form, "every-control-kind.png");
    const tk::Bitmap b = tk::RenderToBitmap(*form);
    // The checks below read fixed coordinates up to the bitmap's far edges, so a wrong size ends
    // the test here.
    ASSERT_EQ(b.Width(), 480);
    ASSERT_EQ(b.Height(), 360);

    // The shape's pen covers its outer four pixels on every side.
    for (int i = 0; i < 4; ++i) {
        // The shape covers columns 300 to 359 and rows 8 to 47, the last being start plus size
        // minus one. Row 28 and column 330 run through its middle, away from the corners.
        EXPECT_EQ(b.ColorAt(300 + i, 28), tk::clRed) << i;
        EXPECT_EQ(b.ColorAt(359 - i, 28), tk::clRed) << i;
        EXPECT_EQ(b.ColorAt(330, 8 + i), tk::clRed) << i;
        EXPECT_EQ(b.ColorAt(330, 47 - i), tk::clRed) << i;
    }
    // Offset 4 is the first pixel past the pen and shows the brush. The two checks after it look
    // one pixel outside each side, so the pen must grow inwards from the bounds.
    EXPECT_EQ(b.ColorAt(304, 28), tk::clYellow);
    EXPECT_EQ(b.ColorAt(299, 28), kFormColor);
    EXPECT_EQ(b.ColorAt(360, 28), kFormColor);

    // The label's text lies inside its bounds, on the label's (form) colour.
    EXPECT_GT(CountInk(b, {170, 8, 290, 32}), 20);
    // Taking the label's own ink from that of a rectangle eight pixels larger on each side leaves
    // the ink in the ring around it. The ring fits between the panel, which ends at column 157,
    // and the shape, which starts at 300.
    const int around = CountInk(b, {162, 0, 298, 40}) - CountInk(b, {170, 8, 290, 32});
    EXPECT_EQ(around, 0);

    // The raised outer bevel: light top-left, shadow bottom-right; the panel's
    // caption in the middle.
    EXPECT_EQ(b.ColorAt(8, 8), tk::clBtnHighlight);
    EXPECT_EQ(b.ColorAt(157, 67), tk::clBtnShadow);
    EXPECT_EQ(b.ColorAt(10, 10), tk::clBtnShadow);  // inner bevel lowered
    // The rectangle lies around the panel's centre, well away from the bevels, so dark pixels in
    // it come from the caption.
    EXPECT_GT(CountInk(b, {60, 28, 108, 48}), 10);

    // The picture is not enlarged: 20 x 10, centred in the 40 x 40 image.
    EXPECT_EQ(CountColor(b, tk::clBlue, {430, 8, 470, 48}), 200);
    // Centring leaves (40 - 20) / 2 = 10 columns and (40 - 10) / 2 = 15 rows free, so the picture
    // starts at (430 + 10, 8 + 15) = (440, 23).
    EXPECT_EQ(b.ColorAt(440, 23), tk::clBlue);
    EXPECT_EQ(b.ColorAt(439, 23), kFormColor);

    // The check box's box and tick, and the caption beside it.
    EXPECT_EQ(b.ColorAt(10, 85), tk::clWindow);
    EXPECT_GT(CountInk(b, {9, 84, 20, 96}), 4);
    EXPECT_GT(CountInk(b, {25, 80, 128, 100}), 10);

    // Nothing hidden and nothing inside a hidden panel is drawn.
    EXPECT_EQ(CountColor(b, kHiddenColor, {0, 0, 480, 360}), 0);

    // The disabled button's caption is grey, the enabled one's black.
    EXPECT_GT(CountInk(b, {8, 200, 98, 228}, 60), 3);
    // The rectangle is five pixels inside the button, which keeps its edges out. No pixel may
    // average below 60, yet enough must fall below 140 on the next line: together they demand text
    // that is present but grey.
    EXPECT_EQ(CountInk(b, {215, 205, 295, 223}, 60), 0);
    EXPECT_GT(CountInk(b, {215, 205, 295, 223}, 140), 10);

    // The focused edit shows its caret after the text.
    EXPECT_GT(CountInk(b, {142, 152, 258, 169}), 10);
}

TEST_F(GraphicsRender, ChildrenAreClippedToTheirParentAndStackedInZOrder)
{
    auto* panel = Add<tk::Panel>(*form, 20, 20, 50, 50, "Host");
    panel->SetBevelOuter(tk::Bevel::None);
    panel->SetColor(tk::clWhite);
    // The shape would reach from 50 to 109 on the form, but its parent ends at 69, so only 20 x 20
    // pixels are left. Pixel (69, 69) is the last one drawn and (70, 70) is form again.
    auto* inside = Add<tk::Shape>(*panel, 30, 30, 60, 60, "Big");
    inside->SetPen({tk::clBlue, 1, tk::PenStyle::Clear});
    inside->SetBrush({tk::clBlue, tk::BrushStyle::Solid});

    auto* lower = Add<tk::Shape>(*form, 100, 100, 40, 40, "Lower");
    lower->SetBrush({tk::clRed, tk::BrushStyle::Solid});
    // Made after the red shape, so it lies above it. They share columns and rows 120 to 139, and
    // (130, 130) is in the middle of that overlap.
    auto* upper = Add<tk::Shape>(*form, 120, 120, 40, 40, "Upper");
    upper->SetBrush({tk::clGreen, tk::BrushStyle::Solid});

    // A transparent label lets the colour under it show between the letters.
    auto* under = Add<tk::Panel>(*form, 200, 20, 120, 40, "Under");
    under->SetBevelOuter(tk::Bevel::None);
    under->SetColor(tk::clAqua);
    auto* over = AddLabel(*form, 200, 20, 120, 40, "kot");
    over->SetTransparent(true);

    const tk::Bitmap b = tk::RenderToBitmap(*form);
    EXPECT_EQ(CountColor(b, tk::clBlue, {0, 0, 480, 360}), 20 * 20);
    EXPECT_EQ(b.ColorAt(69, 69), tk::clBlue);
    EXPECT_EQ(b.ColorAt(70, 70), kFormColor);
    EXPECT_EQ(b.ColorAt(130, 130), tk::clGreen);
    upper->SendToBack();
    // A second picture is needed because b keeps the state from before the reordering; the label
    // checks that follow still read b.
    const tk::Bitmap after = tk::RenderToBitmap(*form);
    EXPECT_EQ(after.ColorAt(130, 130), tk::clRed);
    // Two pixels from the label's corner no letter reaches, so a label painting its own background
    // would hide the panel's colour here.
    EXPECT_EQ(b.ColorAt(318, 58), tk::clAqua);
    EXPECT_GT(CountInk(b, {200, 20, 320, 60}), 5);
}

TEST_F(GraphicsRender, LabelTextFollowsAlignmentLayoutAndWrapping)
{
    struct Case {
        const char* name;
        tk::Alignment alignment;
        tk::TextLayout layout;
        bool wrap;
        const char* text;
        // Where the ink must touch: at the left or right edge (within 3
        // pixels), at the top or bottom, or about the middle.
        char horizontal;  // 'l', 'r', 'c'
        char vertical;    // 't', 'b', 'c'
    };
    const Case cases[] = {
        {"left top", tk::Alignment::Left, tk::TextLayout::Top, false, "kot", 'l', 't'},
        {"right centred", tk::Alignment::Right, tk::TextLayout::Center, false, "kot", 'r', 'c'},
        {"centre bottom", tk::Alignment::Center, tk::TextLayout::Bottom, false, "kot", 'c', 'b'},
        {"wrapped in two lines", tk::Alignment::Left, tk::TextLayout::Top, true, "mama tata", 'l', 't'},
    };
    for (const Case& c : cases) {
        auto* label = AddLabel(*form, 20, 20, 120, 80, c.text);
        label->SetFont({"Arial", 14, false, false, tk::clBlack});
        label->SetAlignment(c.alignment);
        label->SetLayout(c.layout);
        label->SetWordWrap(c.wrap);
        // The size comes after the other settings so that none of them has the last word on it. At
        // 60 pixels "mama tata" no longer fits on one line and has to break.
        label->SetBounds(20, 20, c.wrap ? 60 : 120, 80);
        const tk::Bitmap b = tk::RenderToBitmap(*form);
        // The rectangle starts inside out, so the first ink pixel sets all four sides: ink at (25,
        // 30) gives {25, 30, 26, 31}. With no ink at all it stays as it is and the horizontal
        // check fails, for example with 1000 - 20 = 980 for a left-aligned label.
        tk::Rect ink{1000, 1000, -1, -1};
        // The scan goes at least 20 pixels beyond the label on every side, so text spilling over
        // its bounds is found and not merely cut off by the search.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 200; ++x)
                if (CountInk(b, {x, y, x + 1, y + 1})) {
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
                }
        const tk::Rect box = label->BoundsRect();
        EXPECT_GE(ink.left, box.left) << c.name;
        EXPECT_LE(ink.right, box.right) << c.name;
        EXPECT_GE(ink.top, box.top) << c.name;
        EXPECT_LE(ink.bottom, box.bottom) << c.name;
        // The offset of the ink's middle from the label's: negative is left or above. Integer
        // division can shift it by a pixel, which the tolerances below absorb.
        const int midX = (ink.left + ink.right) / 2 - (box.left + box.right) / 2;
        const int midY = (ink.top + ink.bottom) / 2 - (box.top + box.bottom) / 2;
        if (c.horizontal == 'l') {
            EXPECT_LE(ink.left - box.left, 3) << c.name;
        }
        if (c.horizontal == 'r') {
            EXPECT_LE(box.right - ink.right, 3) << c.name;
        }
        if (c.horizontal == 'c') {
            EXPECT_LE(std::abs(midX), 3) << c.name;
        }
        if (c.vertical == 't') {
            // The vertical tolerance is wider than the horizontal one because a line of text has
            // room above and below its letters that carries no ink.
            EXPECT_LE(ink.top - box.top, 8) << c.name;
        }
        if (c.vertical == 'b') {
            EXPECT_LE(box.bottom - ink.bottom, 8) << c.name;
        }
        if (c.vertical == 'c') {
            EXPECT_LE(std::abs(midY), 4) << c.name;
        }
        // The height measured for an empty text serves as the height of a single line.
        if (c.wrap) {
            // Two words, two lines: the ink is taller than one line.
            EXPECT_GT(ink.Height(), label->App().Fonts().TextHeight(label->GetFont(), "")) << c.name;
        }
        // Every case uses the same place on the form, so a label left behind would add its ink to
        // the next case's measurement.
        label->Free();
    }
}

TEST_F(GraphicsRender, PanelBevelsAndTheirGaps)
{
    // Differs from both bevel colours, so a face pixel cannot be taken for part of a bevel.
    constexpr tk::TColor face = tk::RGB(133, 170, 211);
    constexpr tk::TColor light = tk::clBtnHighlight;
    constexpr tk::TColor shadow = tk::clBtnShadow;
    struct Case {
        tk::Bevel outer, inner;
        int width;
        // Colours along the top-left diagonal at offsets 0 .. 3, and at the
        // bottom-right corner at offsets 0 .. 3 inwards.
        tk::TColor topLeft[4];
        tk::TColor bottomRight[4];
    };
    // Space takes up its width but shows the face, so with width 1 the raised inner bevel appears
    // at offset 1. None takes no room, so there the inner bevel begins at offset 0. With width 2 a
    // bevel fills offsets 0 and 1.
    const Case cases[] = {
        {tk::Bevel::Raised, tk::Bevel::None, 1, {light, face, face, face}, {shadow, face, face, face}},
        {tk::Bevel::Lowered, tk::Bevel::None, 2, {shadow, shadow, face, face}, {light, light, face, face}},
        {tk::Bevel::Space, tk::Bevel::Raised, 1, {face, light, face, face}, {face, shadow, face, face}},
        {tk::Bevel::None, tk::Bevel::Lowered, 1, {shadow, face, face, face}, {light, face, face, face}},
    };
    for (const Case& c : cases) {
        auto* panel = Add<tk::Panel>(*form, 10, 10, 50, 30, "Bevelled");
        panel->SetColor(face);
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBevelWidth(c.width);
        const tk::Bitmap b = tk::RenderToBitmap(*form);
        for (int i = 0; i < 4; ++i) {
            // The panel covers (10, 10) to (59, 39). Walking inwards from these two corners stays
            // clear of the other two, where the light and the shadow sides meet.
            EXPECT_EQ(b.ColorAt(10 + i, 10 + i), c.topLeft[i]) << static_cast<int>(c.outer) << " " << i;
            EXPECT_EQ(b.ColorAt(59 - i, 39 - i), c.bottomRight[i]) << static_cast<int>(c.outer) << " " << i;
        }
        panel->Free();
    }
}

TEST_F(GraphicsRender, TheOpenDropDownListLiesOverLaterControls)
{
    auto* combo = Add<tk::ComboBox>(*form, 20, 20, 140, 21, "Combo");
    combo->SetItems({"pierwszy", "drugi", "trzeci", "czwarty"});
    combo->SetItemIndex(2);
    // Made after the combo box, so in plain z-order it would cover the list. It starts at row 45,
    // just below the combo box, where the list opens.
    auto* below = Add<tk::Shape>(*form, 20, 45, 140, 100, "Below");
    below->SetBrush({tk::clRed, tk::BrushStyle::Solid});
    combo->SetDroppedDown(true);
    Save(*form, "drop-down-open.png");

    const tk::Bitmap b = tk::RenderToBitmap(*form);
    const tk::Rect list = combo->DropDownRect();
    // Four items of more than ten pixels each; an empty rectangle would also contain no red and
    // let the count below pass for nothing.
    ASSERT_GT(list.Height(), 4 * 10);
    EXPECT_EQ(b.ColorAt(list.left, list.top), tk::clBlack);  // its frame
    EXPECT_EQ(CountColor(b, tk::clRed, list), 0);
    // The chosen item (the third) is highlighted.
    const int row = combo->ListItemHeight();
    // One pixel of frame, two full rows and half a row lead to the middle of the third item: with
    // rows of 16 pixels, top + 1 + 32 + 8. Four pixels from the right edge the short text does not
    // reach.
    EXPECT_EQ(b.ColorAt(list.right - 4, list.top + 1 + 2 * row + row / 2), tk::clHighlight);
    EXPECT_EQ(b.ColorAt(30, list.bottom + 2), tk::clRed);

    combo->SetDroppedDown(false);
    // The rectangle was copied while the list was open, so the same pixel can be read again: the
    // shape must show there once the list has closed.
    EXPECT_EQ(tk::RenderToBitmap(*form).ColorAt(list.right - 4, list.top + 1 + 2 * row + row / 2), tk::clRed);
}

TEST_F(GraphicsRender, PicturesShrinkToFitButNeverGrowWithoutStretch)
{
    struct Case {
        const char* name;
        int pictureWidth, pictureHeight;
        bool stretch;
        tk::Rect expected;  // in the image's 60 x 60 area at (10, 10)
    };
    // The scale is the smaller of the two ratios. For 120 x 60 it is 60 / 120 = 0.5, giving 60 x
    // 30 with its top at 10 + 15 = 25. For 30 x 120 it gives 15 x 60, and the odd 45 free columns
    // halve to 22, so left is 32. For 20 x 10 it would be 3, which applies only with stretch.
    const Case cases[] = {
        {"small stays small", 20, 10, false, {30, 35, 50, 45}},
        {"wide shrinks to the width", 120, 60, false, {10, 25, 70, 55}},
        {"tall shrinks to the height", 30, 120, false, {32, 10, 47, 70}},
        {"stretch enlarges in proportion", 20, 10, true, {10, 25, 70, 55}},
    };
    for (const Case& c : cases) {
        auto* image = Add<tk::Image>(*form, 10, 10, 60, 60, c.name);
        image->SetProportional(true);
        image->SetCenter(true);
        image->SetStretch(c.stretch);
        image->SetPicture(tk::Bitmap(c.pictureWidth, c.pictureHeight, 0xFF0000FFu));
        const tk::Bitmap b = tk::RenderToBitmap(*form);
        const tk::Rect r = c.expected;
        // The searched area is larger than the image, so blue drawn outside it would raise the
        // count. The count and two opposite corners together fix the rectangle's size and place.
        EXPECT_EQ(CountColor(b, tk::clBlue, {0, 0, 100, 100}), r.Width() * r.Height()) << c.name;
        EXPECT_EQ(b.ColorAt(r.left, r.top), tk::clBlue) << c.name;
        EXPECT_EQ(b.ColorAt(r.right - 1, r.bottom - 1), tk::clBlue) << c.name;
        image->Free();
    }
}

TEST_F(GraphicsRender, TheAcceleratorMarkOfACaptionIsNotShown)
{
    auto* marked = Add<tk::Button>(*form, 10, 10, 100, 28, "Marked");
    marked->SetCaption("&Zastosuj");
    auto* plain = Add<tk::Button>(*form, 10, 50, 100, 28, "Plain");
    plain->SetCaption("Zastosuj");
    const tk::Bitmap b = tk::RenderToBitmap(*form);
    // Both buttons have the same size and left edge and lie 40 rows apart, so equal captions must
    // give equal pixels. ASSERT stops at the first difference instead of reporting up to 2800 of
    // them.
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(b.Pixel(10 + x, 10 + y), b.Pixel(10 + x, 50 + y)) << x << "," << y;

    struct Case {
        const char* caption;
        const char* shown;
    };
    // A single mark before a character is dropped, a doubled one gives one "&", and a mark with
    // nothing after it stays as text.
    for (const Case c : {Case{"&Anuluj", "Anuluj"}, Case{"Tak && nie", "Tak & nie"}, Case{"koniec&", "koniec&"},
                         Case{"&", "&"}, Case{"", ""}})
        EXPECT_EQ(tk::paint::CaptionText(c.caption), c.shown) << c.caption;
}

TEST_F(GraphicsRender, OnAFormWithAcceleratorsTheMarkedLetterIsUnderlined)
{
    // The previous test leaves this off and expects identical buttons; here the same pair must
    // differ.
    form->SetAccelerators(true);
    auto* marked = Add<tk::Button>(*form, 10, 10, 100, 28, "Marked");
    marked->SetCaption("&Zastosuj");
    auto* plain = Add<tk::Button>(*form, 10, 50, 100, 28, "Plain");
    plain->SetCaption("Zastosuj");
    const tk::Bitmap b = tk::RenderToBitmap(*form);
    // Only a line under the first letter tells the two apart.
    int left = 100;
    // Both limits start beyond the opposite end, so the first differing pixel sets them both. If
    // nothing differs, the count of 0 and left at 100 fail the checks.
    int right = -1;
    int differing = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 100; ++x)
            if (b.Pixel(10 + x, 10 + y) != b.Pixel(10 + x, 50 + y)) {
                ++differing;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(differing, 3);
    EXPECT_LT(right - left, 14) << "the width of one letter";
    EXPECT_LT(left, 40) << "at the caption's start";
    Save(*form, "accelerator-underlined.png");
}

TEST_F(GraphicsRender, AFramedFormHasItsChildrenInsideTheFrame)
{
    form->SetBorderStyle(tk::BorderStyle::Dialog);
    form->SetCaption("Ustawienia");
    // The client size leaves out the frame, so the form, and with it the bitmap, becomes wider
    // than 200 by the border on both sides.
    form->SetClientWidth(200);
    form->SetClientHeight(100);
    auto* corner = Add<tk::Shape>(*form, 0, 0, 10, 10, "Corner");
    corner->SetBrush({tk::clRed, tk::BrushStyle::Solid});
    // The pen is as red as the brush so that all 10 x 10 pixels count as red; a pen of another
    // colour would take the outer ring and leave 8 x 8 = 64.
    corner->SetPen({tk::clRed, 1, tk::PenStyle::Solid});
    Save(*form, "framed-form.png");

    const tk::Bitmap b = tk::RenderToBitmap(*form);
    const int x = form->BorderThickness();
    // The bitmap includes the frame, so the client area's corner lies one border in from the left
    // and a border plus the caption bar down from the top.
    const int y = form->BorderThickness() + form->CaptionHeight();
    EXPECT_EQ(b.Width(), 200 + 2 * x);
    EXPECT_EQ(b.ColorAt(x, y), tk::clRed);
    EXPECT_EQ(b.ColorAt(x - 1, y), tk::clBtnFace);
    // Exactly 100 red pixels in the whole picture means that the frame neither covers nor cuts off
    // any part of the child.
    EXPECT_EQ(CountColor(b, tk::clRed, {0, 0, b.Width(), b.Height()}), 100);
    EXPECT_EQ(b.ColorAt(x + 150, y + 50), kFormColor);
}

}  // namespace
