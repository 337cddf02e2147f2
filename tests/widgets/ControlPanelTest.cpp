// ControlPanel: the area rule and icon placement, the buttons' places and
// fitted caption fonts, the information panel (widths, rows, modes), the
// keep-hidden marks through ShowControls, the notices, the button colours
// and handlers, a missing archive, and a screenshot of the whole bar.
#include <gtest/gtest.h>

#include <set>

#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/OffscreenRenderer.h"
#include "widgets/CClock.h"
#include "widgets/ControlButton.h"
#include "widgets/ControlPanel.h"
#include "widgets/WidgetFixture.h"

namespace {

using widgettest::Cp;

// Segment bitmaps that draw a dial: the quarters dark when their bitmap
// number is not 0, the frame strips in the bar's colour.
std::vector<widgettest::Entry> ClockAndSpeakerBitmaps()
{
    std::set<std::string> names;
    for (int frame = 0; frame <= CClock::FrameCount; ++frame) {
        for (int segment = 0; segment < CClock::SegmentCount; ++segment) {
            names.insert(CClock::FrameBitmapName(frame, segment));
        }
    }
    std::vector<widgettest::Entry> entries;
    for (const std::string& name : names) {
        // In a name such as std\clock_6_1E.bmp the character at index 10 is the segment, and the
        // two from index 12 are the hexadecimal bitmap number.
        const int segment = name[10] - '0';
        const bool filled = name.substr(12, 2) != "00";
        // The bar's own colour makes strips with number 00 blend in; a strip with another number,
        // such as clock_0_3C of the full dial, turns dark grey below.
        tk::TColor color = tk::RGB(133, 170, 211);
        if (segment >= 4) {
            color = filled ? tk::RGB(200, 40, 40) : tk::RGB(250, 250, 250);
        } else if (filled) {
            color = tk::RGB(60, 60, 60);
        }
        entries.emplace_back(name, widgettest::SolidBmp(8, 8, color));
    }
    entries.emplace_back(Cp("std\\_głośnik.bmp"), widgettest::DrawnBmp(32, 32, [](int x, int y, int, int) {
                             // A plain loudspeaker: a box and a cone on white.
                             const bool box = x >= 6 && x < 13 && y >= 12 && y < 20;
                             // The cone widens by one row up and down per column: at x = 13 it
                             // covers rows 12 to 19, at x = 23 rows 2 to 29, still inside the 32
                             // high picture.
                             const int spread = x - 13;
                             const bool cone = x >= 13 && x < 24 && y >= 12 - spread && y < 20 + spread;
                             return (box || cone) ? tk::RGB(30, 30, 30) : tk::clWhite;
                         }));
    return entries;
}

// Holds a borderless form at the origin and a bar along its bottom edge. MakeBar only creates and
// places the bar; tests call BuildLayout themselves, since some set the information mode before
// it.
class ControlPanelTest : public ::testing::Test {
protected:
    ControlPanelTest()
    {
        // The archive is written before any bar is made, since a ControlPanel opens its archive
        // when it is created.
        widgettest::WriteArchive(dir / "kel_Brevanto.dat", ClockAndSpeakerBitmaps());
        form = h.app->Make<tk::Form>();
        form->SetBorderStyle(tk::BorderStyle::None);
        form->SetBounds(0, 0, 1024, 768);
    }

    // An empty archive name stands for the fixture's own file. The form is 768 high, so the
    // default bar has its top at 672.
    ControlPanel& MakeBar(int width = 1024, int height = 96, const std::string& archive = "")
    {
        bar = form->Make<ControlPanel>(archive.empty() ? dir / "kel_Brevanto.dat" : archive);
        bar->SetBounds(0, 768 - height, width, height);
        return *bar;
    }

    // Gives null for a name the bar does not have, which tests rely on. The information labels are
    // found here too, although they are not among bar->Children().
    tk::Control* Child(const std::string& name) const { return static_cast<tk::Control*>(bar->FindComponent(name)); }

    testsupport::HeadlessApp h;
    testsupport::TempDir dir;
    tk::Form* form = nullptr;
    // Replaced by each MakeBar. After bar->Free() it must not be used until the next bar is
    // assigned.
    ControlPanel* bar = nullptr;
};

TEST_F(ControlPanelTest, LooksAtCreation)
{
    MakeBar();
    EXPECT_EQ(bar->Parent(), form);
    EXPECT_EQ(bar->Color(), tk::RGB(133, 170, 211));
    EXPECT_EQ(bar->BevelWidth(), 1);
    EXPECT_EQ(bar->BevelInner(), tk::Bevel::Raised);
    EXPECT_EQ(bar->BevelOuter(), tk::Bevel::Space);
    EXPECT_EQ(bar->Archive().Status(), 0);
    EXPECT_EQ(bar->InfoMode(), 1);
    EXPECT_TRUE(bar->InfoShown());
}

// Numbers behind the rectangles at 1024 × 96: the side buttons are 1024 / 8 = 128 wide and 0.42 ×
// 96, truncated to 40, high; the information panel is 1024 / 6 = 170 wide and 96 - 16 = 80 high;
// the icons are squares of 88.
TEST_F(ControlPanelTest, LayoutAt1024x96)
{
    MakeBar().BuildLayout(true, true, 50, true, true);
    ASSERT_NE(bar->Clock(), nullptr);
    ASSERT_NE(bar->Speaker(), nullptr);
    EXPECT_EQ(bar->Clock()->BoundsRect(), (tk::Rect{905, 5, 993, 93}));
    EXPECT_EQ(bar->Speaker()->BoundsRect(), (tk::Rect{801, 5, 889, 93}));
    EXPECT_EQ(bar->Clock()->Name(), "Clock");
    EXPECT_EQ(bar->Speaker()->Name(), "Speaker");
    EXPECT_TRUE(bar->Speaker()->Stretch());
    EXPECT_FALSE(bar->Speaker()->Picture().Empty());
    EXPECT_EQ(bar->Clock()->Frame(), 60);

    EXPECT_EQ(Child("PGotowe")->BoundsRect(), (tk::Rect{439, 6, 585, 92}));
    EXPECT_EQ(Child("PTak")->BoundsRect(), (tk::Rect{595, 6, 723, 46}));
    EXPECT_EQ(Child("PNie")->BoundsRect(), (tk::Rect{595, 52, 723, 92}));
    EXPECT_EQ(Child("PGotowe")->Caption(), "GOTOWE");
    EXPECT_EQ(Child("PTak")->Caption(), "TAK");
    EXPECT_EQ(Child("PNie")->Caption(), "NIE");
    EXPECT_EQ(Child("PTak")->Color(), tk::clLime);
    EXPECT_EQ(Child("PanelInfo")->BoundsRect(), (tk::Rect{8, 8, 178, 88}));
    EXPECT_EQ(Child("PanelInfo")->Color(), tk::RGB(131, 168, 209));
}

TEST_F(ControlPanelTest, AreaRuleAndIconSizes)
{
    struct Case {
        bool speaker, clock;
        int areaPercent, usedPercent;
        tk::Rect clockRect, speakerRect;
    };
    // A lone icon gets the same rectangle whichever it is. The first three cases keep the
    // percentage as given.
    const Case cases[] = {
        {true, true, 50, 50, {905, 5, 993, 93}, {801, 5, 889, 93}},
        {false, true, 40, 40, {911, 5, 999, 93}, {}},
        {true, false, 40, 40, {}, {911, 5, 999, 93}},
        // Below 10 the area is 10 percent: the icons shrink to fit across it.
        {true, true, 5, 10, {990, 5, 1017, 32}, {959, 5, 986, 32}},
        {true, true, -20, 10, {990, 5, 1017, 32}, {959, 5, 986, 32}},
    };
    for (const Case& c : cases) {
        MakeBar().BuildLayout(c.speaker, c.clock, c.areaPercent, true, true);
        SCOPED_TRACE(c.areaPercent);
        EXPECT_EQ(bar->AreaPercent(), c.usedPercent);
        ASSERT_EQ(bar->Clock() != nullptr, c.clock);
        ASSERT_EQ(bar->Speaker() != nullptr, c.speaker);
        if (c.clock) {
            EXPECT_EQ(bar->Clock()->BoundsRect(), c.clockRect);
            // Segment 0 spans the dial's top edge, so its width shows that the segments were
            // resized with the clock.
            EXPECT_EQ(bar->Clock()->Segment(0).Width(), c.clockRect.Width());
        }
        if (c.speaker) {
            EXPECT_EQ(bar->Speaker()->BoundsRect(), c.speakerRect);
        }
        bar->Free();
    }
}

TEST_F(ControlPanelTest, ButtonHeightsFollowTheBarHeight)
{
    struct Case {
        int barHeight, sideHeight;
    };
    // 0.42 of the height, truncated: 150 (a 1200 high screen) gives exactly 63.
    const Case cases[] = {{75, 31}, {96, 40}, {100, 42}, {135, 56}, {150, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barHeight);
        MakeBar(1024, c.barHeight).BuildLayout(true, true, 50, true, true);
        const tk::Control* tak = Child("PTak");
        const tk::Control* nie = Child("PNie");
        EXPECT_EQ(tak->Height(), c.sideHeight);
        EXPECT_EQ(nie->Height(), c.sideHeight);
        // Integer division: a bar of 75 puts PTak at 4 and PNie at 9 + 31 = 40, and PGotowe gets
        // 40 + 31 - 4 = 67 rows.
        EXPECT_EQ(tak->Top(), c.barHeight / 16);
        EXPECT_EQ(nie->Top(), c.barHeight / 8 + c.sideHeight);
        EXPECT_EQ(Child("PGotowe")->Height(), nie->Top() + c.sideHeight - tak->Top());
        bar->Free();
    }
}

TEST_F(ControlPanelTest, WithoutIconsOnlyButtonsAndInfo)
{
    MakeBar().BuildLayout(false, false, 30, true, true);
    EXPECT_EQ(bar->Clock(), nullptr);
    EXPECT_EQ(bar->Speaker(), nullptr);
    std::set<std::string> names;
    for (tk::Control* child : bar->Children()) {
        names.insert(child->Name());
    }
    // The information labels are missing from this list because they are not direct children of
    // the bar.
    EXPECT_EQ(names, (std::set<std::string>{"PGotowe", "PTak", "PNie", "PanelInfo"}));
    // Operations on icons that were not built do nothing.
    bar->HideClock();
    bar->ShowSpeaker();
    bar->SetClockFraction(0.5f);
    bar->SetButtonHandler(ControlPanel::SpeakerId, [](tk::Control&) {});
}

// All three captions are measured against the size of a side button, 128 × 40, even that of the
// larger PGotowe. Each drawn size is one step past a size that fits, and the sizes stay within one
// point of each other, so the captions look alike on the bar.
TEST_F(ControlPanelTest, ButtonCaptionFontsAreFittedTogether)
{
    MakeBar().BuildLayout(true, true, 50, true, true);
    tk::FontEngine& fonts = h.app->Fonts();
    const int widthLimit = 1024 / 8;
    const int heightLimit = 40;
    auto fits = [&](const ControlButton& b, int size) {
        tk::Font f = b.DrawFont();
        f.size = size;
        // The dot adds a little room to the measured text; both limits are strict.
        const tk::Size e = fonts.TextExtent(f, b.Caption() + ".");
        return e.cx < widthLimit && e.cy < heightLimit;
    };
    int smallest = 1000, largest = 0;
    bool oneAtLimit = false;
    for (const char* name : {"PTak", "PNie", "PGotowe"}) {
        const auto& b = *static_cast<ControlButton*>(Child(name));
        EXPECT_EQ(b.DrawFont().name, "Arial");
        EXPECT_TRUE(b.DrawFont().bold);
        // The control's own font stays at size 1; the caption is drawn with DrawFont.
        EXPECT_EQ(b.GetFont().size, 1);
        EXPECT_GT(b.DrawFont().size, 1);
        EXPECT_TRUE(fits(b, b.DrawFont().size - 1)) << name;  // it was enlarged from there
        // At least one caption must have reached a size that no longer fits, or the fonts could
        // have grown further.
        oneAtLimit = oneAtLimit || !fits(b, b.DrawFont().size);
        smallest = std::min(smallest, b.DrawFont().size);
        largest = std::max(largest, b.DrawFont().size);
    }
    EXPECT_TRUE(oneAtLimit);
    EXPECT_LE(largest - smallest, 1);
}

TEST_F(ControlPanelTest, InformationPanelWidthFollowsBarWidth)
{
    struct Case {
        int width, panelWidth;
    };
    // The bar width is divided by 5 up to 800, by 6 up to 1024, by 7 up to 1280 and by 8 above, so
    // the panel at 1025 / 7 = 146 is narrower than at 1024 / 6 = 170.
    const Case cases[] = {{800, 160},  {801, 133},  {1000, 166}, {1024, 170},
                          {1025, 146}, {1280, 182}, {1281, 160}, {1400, 175}};
    for (const Case& c : cases) {
        MakeBar(c.width).BuildLayout(true, true, 50, true, true);
        EXPECT_EQ(Child("PanelInfo")->Width(), c.panelWidth) << c.width;
        bar->Free();
    }
}

TEST_F(ControlPanelTest, InformationRows)
{
    MakeBar();
    // Mode 2 is the one that shows the rows; it is set before the layout, which creates the
    // labels.
    bar->SetInfoMode(2);
    bar->BuildLayout(true, true, 50, true, true);
    const struct {
        const char* caption;
        const char* captionText;
        const char* value;
        int valueLeft;
        tk::TColor color;
    } rows[] = {
        {"LabelNazwa", "Moduł:", "LabelModuleName", 60, tk::clBlue},
        {"LabelCzasMiniony", "Czas pracy:", "LabelTimeExpired", 100, tk::clBlue},
        {"LabelCzasPozostaly", "Czas do końca:", "LabelTimeLeft", 100, tk::clBlue},
        {"LabelPoziomTrudn", "Poziom trudności:", "LabelLevel", 136, tk::clBlue},
        {"LabelPoprawne", "Odp. poprawne:", "LabelCorrect", 136, tk::clGreen},
        {"LabelBledne", "Odp. błędne:", "LabelFailed", 136, tk::clRed},
    };
    const int panelHeight = 80;
    // Below any real top, so the first row at 3 passes the order check.
    int previousTop = -1;
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(rows[r].caption);
        auto* caption = static_cast<tk::Label*>(Child(rows[r].caption));
        auto* value = static_cast<tk::Label*>(Child(rows[r].value));
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(caption->Caption(), Cp(rows[r].captionText));
        EXPECT_EQ(caption->Left(), 8);
        // The bar's form is 768 high: rows start at h/32 and step by P/7 + 1.
        EXPECT_EQ(caption->Top(), 96 / 32 + (panelHeight / 7 + 1) * r);
        EXPECT_GT(caption->Top(), previousTop);
        previousTop = caption->Top();
        EXPECT_EQ(value->Top(), caption->Top());
        EXPECT_EQ(value->Left(), rows[r].valueLeft);
        // The value ends 2 pixels before the panel's right edge: from 60 it is 170 - 60 - 2 = 108
        // wide, from 136 only 32.
        EXPECT_EQ(value->Width(), 170 - rows[r].valueLeft - 2);
        EXPECT_EQ(value->GetFont().color, rows[r].color);
        EXPECT_EQ(value->GetFont().name, "Arial");
        EXPECT_FALSE(value->GetFont().bold);
        // An upper bound only: the fitted size depends on the fonts the system has.
        EXPECT_LE(value->GetFont().size, 8);
        EXPECT_EQ(value->GetFont().size, caption->GetFont().size);
        EXPECT_TRUE(caption->Visible());
        EXPECT_TRUE(value->Visible());
    }
    // The row size is reduced until the test text is at most P/6 high.
    tk::Font font = static_cast<tk::Label*>(Child("LabelNazwa"))->GetFont();
    EXPECT_LE(h.app->Fonts().TextHeight(font, "Tarnilo - panel kontrolny"), panelHeight / 6);
    // The layout leaves no component of this name behind.
    EXPECT_EQ(bar->FindComponent("LabelTestCzcionki"), nullptr);

    auto* level = static_cast<tk::Label*>(Child("LabelLevelNumber"));
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->Visible());
    // The level number, hidden in this mode, takes the middle of the panel at four times the row
    // size, with 4 pixels free on each side: 170 - 8 = 162 wide.
    EXPECT_EQ(level->GetFont().size, 4 * font.size);
    EXPECT_TRUE(level->GetFont().bold);
    EXPECT_EQ(level->Left(), 4);
    EXPECT_EQ(level->Width(), 170 - 8);
    EXPECT_EQ(level->Top(), panelHeight / 2 - level->Height() / 2);
    EXPECT_EQ(level->GetAlignment(), tk::Alignment::Center);

    bar->SetInfoText(1, "Trevolin");
    bar->SetInfoText(7, "12");
    // Text numbers run from 1, the module name, to 7, the level number, which takes its text even
    // while hidden. 8 and 0 lie outside and are ignored without an error.
    bar->SetInfoText(8, "ignored");
    bar->SetInfoText(0, "ignored");
    EXPECT_EQ(Child("LabelModuleName")->Caption(), "Trevolin");
    EXPECT_EQ(level->Caption(), "12");
}

TEST_F(ControlPanelTest, InfoModes)
{
    struct Case {
        int mode, stored;
        bool panel, rowsVisible, levelVisible;
    };
    // Mode -1 is stored as 1. Modes 1 and 2 create the same labels and differ in which are
    // visible: the level number alone, or the rows without it. Mode 0 builds no panel.
    const Case cases[] = {
        {-1, 1, true, false, true},
        {1, 1, true, false, true},
        {2, 2, true, true, false},
        {0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        MakeBar();
        bar->SetInfoMode(c.mode);
        EXPECT_EQ(bar->InfoMode(), c.stored);
        EXPECT_EQ(bar->InfoShown(), c.panel);
        bar->BuildLayout(true, true, 50, true, true);
        ASSERT_EQ(Child("PanelInfo") != nullptr, c.panel);
        if (c.panel) {
            EXPECT_EQ(Child("LabelNazwa")->Visible(), c.rowsVisible);
            EXPECT_EQ(Child("LabelFailed")->Visible(), c.rowsVisible);
            EXPECT_EQ(Child("LabelLevelNumber")->Visible(), c.levelVisible);
        } else {
            EXPECT_EQ(Child("LabelModuleName"), nullptr);
            bar->SetInfoText(1, "Trevolin");  // nothing to change
        }
        bar->Free();
    }
}

TEST_F(ControlPanelTest, RowsOnTallAndSmallScreens)
{
    struct Case {
        int formHeight, barHeight;
        int startSize;
        bool bold;
    };
    const Case cases[] = {{600, 75, 7, false}, {1024, 128, 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formHeight);
        // The form's height picks the row layout, so it is set before the bar is built.
        form->SetBounds(0, 0, 1280, c.formHeight);
        bar = form->Make<ControlPanel>(dir / "kel_Brevanto.dat");
        bar->SetBounds(0, c.formHeight - c.barHeight, 1280, c.barHeight);
        bar->SetInfoMode(2);
        bar->BuildLayout(true, true, 50, true, true);
        const int P = c.barHeight - 16;
        const tk::Label* row3 = static_cast<tk::Label*>(Child("LabelCzasPozostaly"));
        EXPECT_EQ(row3->GetFont().bold, c.bold);
        EXPECT_LE(row3->GetFont().size, c.startSize);
        // The third row has index 2. With a bar of 75 on a form of 600, P is 59 and the top is 1 +
        // (8 + 1) × 2 = 19; with 128 on 1024, P is 112 and the top is 32 + 8 = 40.
        const int expectedTop = c.formHeight <= 600 ? c.barHeight / 64 + (P / 7 + 1) * 2
                                                    : (2 * P) / 7 + c.barHeight / 16;
        EXPECT_EQ(row3->Top(), expectedTop);
        bar->Free();
    }
}

// Hiding a control through HideClock, HideSpeaker or SetButtonVisible also marks it.
// ShowControls(false) brings back only the unmarked controls, while ShowControls(true) brings back
// the marked ones too and clears the marks.
TEST_F(ControlPanelTest, KeepHiddenMarksSurviveShowControlsFalse)
{
    MakeBar().BuildLayout(true, true, 50, true, true);
    bar->HideClock();
    bar->HideSpeaker();
    bar->SetButtonVisible(false, "PTak");
    EXPECT_FALSE(bar->Clock()->Visible());

    // Hides the children first, so that the next call has controls to bring back.
    bar->ShowNotice(ControlPanel::NoticeNone);
    bar->ShowControls(false);
    EXPECT_FALSE(bar->Clock()->Visible());
    EXPECT_FALSE(bar->Speaker()->Visible());
    EXPECT_FALSE(Child("PTak")->Visible());
    EXPECT_TRUE(Child("PNie")->Visible());
    EXPECT_TRUE(Child("PGotowe")->Visible());
    EXPECT_TRUE(Child("PanelInfo")->Visible());
    // ShowControls(false) also removes the notice label.
    EXPECT_EQ(bar->Notice(), nullptr);

    bar->ShowControls(true);
    EXPECT_TRUE(bar->Clock()->Visible());
    EXPECT_TRUE(bar->Speaker()->Visible());
    EXPECT_TRUE(Child("PTak")->Visible());
    bar->ShowNotice(ControlPanel::NoticeNone);
    bar->ShowControls(false);
    EXPECT_TRUE(bar->Clock()->Visible());  // the marks were cleared

    // Showing the same control again takes its mark away, so the plain ShowControls(false) leaves
    // it visible.
    bar->HideClock();
    bar->ShowClock();
    bar->SetButtonVisible(false, "PGotowe");
    bar->SetButtonVisible(true, "PGotowe");
    bar->ShowControls(false);
    EXPECT_TRUE(bar->Clock()->Visible());
    EXPECT_TRUE(Child("PGotowe")->Visible());
}

TEST_F(ControlPanelTest, NoticesFitOneSizeAndAreCentred)
{
    MakeBar().BuildLayout(true, true, 50, true, true);
    const struct {
        int kind;
        const char* text;
        tk::TColor color;
    } cases[] = {
        {0, "DOBRZE", tk::clGreen},
        {1, "ŹLE", tk::clRed},
        {2, "MINĄŁ CZAS", tk::clBlack},
        {3, "PROSZĘ POPRAWIĆ", tk::clBlack},
        {4, "PRAWIDŁOWE WYKONANIE", tk::clBlack},
    };
    // The size fitted to "PROSZĘ POPRAWIĆ": below 593 × 55 at it, not one point larger.
    tk::Font font;
    font.name = "Arial";
    font.bold = true;
    int fitted = 0;
    // Ends at the first size that is too wide or too high; the fitted size is the one before it.
    for (font.size = 1;; ++font.size) {
        const tk::Size e = h.app->Fonts().TextExtent(font, Cp("PROSZĘ POPRAWIĆ"));
        if (!(e.cx < 593 && e.cy < 55)) {
            fitted = font.size - 1;
            break;
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        bar->ShowNotice(c.kind);
        tk::Label* notice = bar->Notice();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->Name(), "Notice");
        EXPECT_EQ(notice->Caption(), Cp(c.text));
        EXPECT_EQ(notice->GetFont().color, c.color);
        EXPECT_EQ(notice->GetFont().size, fitted);
        EXPECT_TRUE(notice->GetFont().bold);
        EXPECT_TRUE(notice->Visible());
        EXPECT_EQ(notice->Left(), (1024 - notice->Width()) / 2);
        EXPECT_EQ(notice->Top(), (96 - notice->Height()) / 2);
        // While a notice is up it is the only visible child.
        for (tk::Control* child : bar->Children()) {
            EXPECT_EQ(child->Visible(), child == notice) << child->Name();
        }
    }
    // The last case left kind 4 showing. Its text is longer than the one the size was fitted to,
    // so it passes the 593 limit.
    EXPECT_GT(bar->Notice()->Width(), 593);  // the longer text overflows the fitted box

    // NoticeNone keeps a hidden label in place, whereas HideNotice below removes it.
    bar->ShowNotice(ControlPanel::NoticeNone);
    ASSERT_NE(bar->Notice(), nullptr);
    EXPECT_FALSE(bar->Notice()->Visible());
    for (tk::Control* child : bar->Children()) {
        EXPECT_FALSE(child->Visible()) << child->Name();
    }
    bar->HideNotice();
    EXPECT_EQ(bar->Notice(), nullptr);
}

TEST_F(ControlPanelTest, PressTurnsFaceYellowReleaseWhite)
{
    MakeBar().BuildLayout(true, true, 50, true, true);
    form->Show();
    bar->ShowControls(true);
    int clicks = 0;
    tk::Control* clicked = nullptr;
    bar->SetButtonHandler(ControlPanel::TakId, [&](tk::Control& sender) {
        ++clicks;
        clicked = &sender;
    });
    bar->SetButtonColor(tk::clRed);
    tk::Control* tak = Child("PTak");
    EXPECT_EQ(tak->Color(), tk::clRed);
    // Mouse events take form coordinates, so the centre of the 128 × 40 button, (64, 20) in its
    // own, is converted first.
    const tk::Point centre = tak->ClientToForm({tak->Width() / 2, tak->Height() / 2});
    h.app->MouseDown(*form, centre.x, centre.y, tk::MouseButton::Left);
    EXPECT_EQ(tak->Color(), tk::clYellow);
    h.app->MouseUp(*form, centre.x, centre.y, tk::MouseButton::Left);
    // White after the release, not the red set earlier: the colour from before the press does not
    // come back.
    EXPECT_EQ(tak->Color(), tk::clWhite);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, tak);
    EXPECT_EQ(Child("PNie")->Color(), tk::clRed);
}

TEST_F(ControlPanelTest, HandlersReachTheirControls)
{
    MakeBar().BuildLayout(true, true, 50, true, true);
    form->Show();
    bar->ShowControls(true);
    std::vector<int> got;
    // The id is captured by value, as the loop variable is gone when the handler runs.
    for (int id : {3, 5, 6, 7}) {
        bar->SetButtonHandler(id, [&got, id](tk::Control&) { got.push_back(id); });
    }
    bar->SetButtonHandler(4, [&got](tk::Control&) { got.push_back(4); });  // no such control
    for (tk::Control* c : {Child("PGotowe"), Child("PNie"), Child("PTak"), static_cast<tk::Control*>(bar->Speaker())}) {
        h.app->ClickControl(*c);
    }
    // The clicks went from PGotowe to the speaker, so this order ties each id to its control: 7 to
    // PGotowe, 6 to PNie, 5 to PTak and 3 to the speaker.
    EXPECT_EQ(got, (std::vector<int>{7, 6, 5, 3}));
}

TEST_F(ControlPanelTest, CaptionColoursFrameWidthsAndCursors)
{
    MakeBar().BuildLayout(true, true, 50, true, true);
    // Given red, PNie ends up red while PTak is green and PGotowe blue all the same.
    bar->SetCaptionColors(tk::clRed);
    bar->SetFrameWidths(3);
    bar->SetCursors(tk::Cursor::None);
    const struct {
        const char* name;
        tk::TColor color;
    } cases[] = {{"PTak", tk::clGreen}, {"PNie", tk::clRed}, {"PGotowe", tk::clBlue}};
    for (const auto& c : cases) {
        const auto* b = static_cast<ControlButton*>(Child(c.name));
        EXPECT_EQ(b->GetFont().color, c.color) << c.name;
        // The fitted drawing font is separate from the control's font, so both must take the
        // colour.
        EXPECT_EQ(b->DrawFont().color, c.color) << c.name;
        EXPECT_EQ(b->FrameWidth(), 3);
    }
    EXPECT_EQ(bar->GetCursor(), tk::Cursor::None);
    for (tk::Control* child : bar->Children()) {
        EXPECT_EQ(child->GetCursor(), tk::Cursor::None) << child->Name();
    }
}

TEST_F(ControlPanelTest, MissingArchiveLeavesIconsEmpty)
{
    MakeBar(1024, 96, dir / "missing.dat");
    EXPECT_EQ(bar->Archive().Status(), -1);
    // Without an archive the icons are still created, with empty pictures, and the clock keeps
    // choosing frames: 0.5 × 60 = 30.
    bar->BuildLayout(true, true, 50, true, true);
    ASSERT_NE(bar->Speaker(), nullptr);
    EXPECT_TRUE(bar->Speaker()->Picture().Empty());
    EXPECT_TRUE(bar->Clock()->Segment(0).Picture().Empty());
    bar->SetClockFraction(0.5f);
    EXPECT_EQ(bar->Clock()->Frame(), 30);
}

TEST_F(ControlPanelTest, RemoveChildrenForgetsEverySlot)
{
    MakeBar().BuildLayout(true, true, 50, true, true);
    // A notice is shown first, so that its slot is filled when the children are removed.
    bar->ShowNotice(ControlPanel::NoticeGood);
    bar->RemoveChildren();
    EXPECT_TRUE(bar->Children().empty());
    EXPECT_EQ(bar->Clock(), nullptr);
    EXPECT_EQ(bar->Speaker(), nullptr);
    EXPECT_EQ(bar->Notice(), nullptr);
    EXPECT_EQ(bar->PanelInfo(), nullptr);
    // These calls look for controls that are gone; they must find empty slots and do nothing.
    bar->SetInfoText(1, "x");
    bar->SetButtonVisible(false, "PTak");
    bar->ShowControls(true);
    // A second layout builds everything anew.
    bar->BuildLayout(true, true, 50, true, true);
    EXPECT_NE(Child("PTak"), nullptr);
}

TEST_F(ControlPanelTest, ScreenshotOfTheBarInMode2)
{
    MakeBar();
    // The calls and their order as the exercise screen makes them.
    bar->SetInfoMode(2);
    // The layout creates the labels, so the texts can only be set after it.
    bar->BuildLayout(true, true, 50, true, true);
    bar->SetCursors(tk::Cursor::Default);
    bar->SetInfoText(1, "Trevolin");
    bar->SetInfoText(2, "00:03:12");
    bar->SetInfoText(3, "00:11:48");
    bar->SetInfoText(4, "7");
    bar->SetInfoText(5, "5");
    bar->SetInfoText(6, "2");
    bar->SetCaptionColors(tk::clRed);
    bar->SetButtonColor(tk::clWhite);
    bar->SetFrameWidths(3);
    bar->ShowNotice(ControlPanel::NoticeNone);
    bar->ShowControls(true);
    bar->SetClockFraction(0.7f);

    const std::string path = widgettest::SaveScreenshot(*bar, dir.Path(), "control_bar_1024x96.png");
    const tk::Bitmap shot = tk::RenderToBitmap(*bar);
    ASSERT_EQ(shot.Width(), 1024);
    ASSERT_EQ(shot.Height(), 96);
    // The bar's colour between the controls, white button faces with their
    // frames, and the information panel's colour.
    EXPECT_EQ(shot.ColorAt(300, 50), tk::RGB(133, 170, 211));
    // PGotowe starts at (439, 6), so this point lies 6 pixels in, past its frame of 3.
    EXPECT_EQ(shot.ColorAt(445, 12), tk::clWhite);
    // The values end 2 pixels before the panel's right edge at 178, so x = 176 lies just past
    // them, on the panel itself.
    EXPECT_EQ(shot.ColorAt(176, 4 + 40), tk::RGB(131, 168, 209));
}

}  // namespace
