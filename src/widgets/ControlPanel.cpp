// The control bar: layout of icons, buttons and information rows from the
// bar's size, fitting of caption and notice fonts by measuring, the notices,
// and the keep-hidden marks (the control's tag) that ShowControls respects.
#include "widgets/ControlPanel.h"

#include <algorithm>
#include <vector>

#include "platform/PolishText.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "widgets/CClock.h"
#include "widgets/ControlButton.h"
#include "widgets/FontSizeSearch.h"
#include "widgets/OwnerParent.h"

using platform::Pl;
using widgets::LargestFittingSize;

namespace {

// Builds the bar's child controls from its current size and then switches them between normal
// display and a notice. BuildLayout discards the old children, places icons from the right, fits
// the three answer buttons and, if the info mode asks for it, adds the information rows.
// ShowNotice hides the children behind one large label, and ShowControls removes that label and
// brings them back. Null member pointers mean that a part is not in the present layout, and the
// methods that use them check for this. A resize needs a new BuildLayout, since positions are
// computed there.
constexpr tk::TColor BarColor = tk::RGB(133, 170, 211);
constexpr tk::TColor InfoColor = tk::RGB(131, 168, 209);
// Kept in a child's tag, apart from its visibility, so that a child hidden on purpose can be told
// from one hidden for a notice.
constexpr int Marked = 1;
constexpr int Unmarked = 0;
// Font fitting stops here even if a measurement never reaches its limit.
constexpr int MaxFittedSize = 1000;

// One information row: the names of its labels, and the left edge in pixels and text colour of its
// value label.
struct RowDef {
    const char* captionName;  // null for row 7
    const char* valueName;
    int valueLeft;
    tk::TColor valueColor;
};

constexpr std::array<RowDef, 7> Rows{{
    {"LabelNazwa", "LabelModuleName", 60, tk::clBlue},
    {"LabelCzasMiniony", "LabelTimeExpired", 100, tk::clBlue},
    {"LabelCzasPozostaly", "LabelTimeLeft", 100, tk::clBlue},
    {"LabelPoziomTrudn", "LabelLevel", 136, tk::clBlue},
    {"LabelPoprawne", "LabelCorrect", 136, tk::clGreen},
    {"LabelBledne", "LabelFailed", 136, tk::clRed},
    {nullptr, "LabelLevelNumber", 4, tk::clBlue},
}};

tk::Font Arial(int size, bool bold, tk::TColor color = tk::clWindowText)
{
    tk::Font font;
    font.name = "Arial";
    font.size = size;
    font.bold = bold;
    font.color = color;
    return font;
}

}  // namespace

ControlPanel::ControlPanel(tk::Component& owner, const std::string& archivePath)
    : tk::Panel(owner), archive_(archivePath, &owner.App().Sound())
{
    SetParent(widgets::OwnerAsParent(owner));
    SetBevelWidth(1);
    SetBevelInner(tk::Bevel::Raised);
    SetBevelOuter(tk::Bevel::Space);
    SetColor(BarColor);
    SetCaption("");
}

ControlPanel::~ControlPanel()
{
    // The children go while archive_ still exists, because the clock holds a reference to it.
    RemoveChildren();
}

void ControlPanel::RemoveChildren()
{
    // The walk uses a copy of the list, last child first, so freeing a child cannot disturb it.
    // The pointers are cleared afterwards because the other methods read null as "not built".
    const std::vector<tk::Control*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->Free();
    }
    pTak_ = pNie_ = pGotowe_ = nullptr;
    speaker_ = nullptr;
    clock_ = nullptr;
    notice_ = nullptr;
    panelInfo_ = nullptr;
    captionLabels_.fill(nullptr);
    valueLabels_.fill(nullptr);
}

void ControlPanel::SetInfoMode(int mode)
{
    // Mode 1 shows the large last row, mode 2 the six captioned rows, and 0 leaves the panel out;
    // -1 counts as 1. The mode is only stored here and takes effect at the next BuildLayout.
    if (mode == -1) {
        mode = 1;
    }
    infoMode_ = mode;
    infoShown_ = mode != 0;
}

// Rebuilds the whole bar, so pointers to earlier children and click handlers set on them are lost
// and must be fetched or set again. Info rows are built only if SetInfoMode asked for them
// beforehand.
void ControlPanel::BuildLayout(bool showSpeaker, bool showClock, int areaPercent, bool boldNotice, bool boldButtons)
{
    RemoveChildren();
    areaPercent_ = std::max(areaPercent, 10);
    boldNotice_ = boldNotice;
    boldButtons_ = boldButtons;

    const int W = Width();
    const int H = Height();
    const float m = MarginFactor;
    // The icon area is a pixel count: W·p/100 in integers, truncated.
    const int A = W * areaPercent_ / 100;
    // X is the right edge of the next icon and moves left as icons are placed; T and B bound the
    // icons above and below.
    float X = static_cast<float>(static_cast<int>(static_cast<float>(W) - m * static_cast<float>(A)));
    const int T = static_cast<int>(m * static_cast<float>(H));
    const int B = static_cast<int>(static_cast<float>(H) - 0.5f * m * static_cast<float>(H));

    // One share more than there are icons, so two icons divide the width by 3. Without icons n is
    // 1 and S stays 0.
    const int n = 1 + (showSpeaker ? 1 : 0) + (showClock ? 1 : 0);
    int S = 0;
    if (n > 1) {
        const float across = ((X - static_cast<float>(W - A)) - 2.0f * m * static_cast<float>(A)) /
                             static_cast<float>(n);
        // The icons are square, so the smaller of the free height and the width share decides.
        S = static_cast<int>(std::min(static_cast<float>(B - T), across));
    }
    auto nextX = [&] {
        X = static_cast<float>(static_cast<int>(X - 0.5f * m * static_cast<float>(A) - static_cast<float>(S)));
    };

    if (showClock) {
        clock_ = Make<CClock>(archive_);
        clock_->SetParent(this);
        // SetClockSize lays out the segments for side S; the SetBounds after it only moves the
        // clock, as the size is the same.
        clock_->SetClockSize(S);
        clock_->SetBounds(static_cast<int>(X) - S, T, S, S);
        nextX();
    }
    if (showSpeaker) {
        speaker_ = Make<tk::Image>();
        speaker_->SetParent(this);
        speaker_->SetName("Speaker");
        speaker_->SetStretch(true);
        speaker_->SetBounds(static_cast<int>(X) - S, T, S, S);
        archive_.LoadBitmap(Pl("std\\_głośnik.bmp"), *speaker_);  // a missing bitmap leaves it empty
        nextX();
    }

    auto makeButton = [&](const char* name, const char* caption) {
        auto* button = Make<ControlButton>();
        button->SetParent(this);
        button->SetName(name);
        button->SetCaption(caption);
        button->SetFont(Arial(button->GetFont().size, false));
        button->SetDrawFont(Arial(button->DrawFont().size, false));
        button->SetColor(tk::clLime);
        // Yellow while the mouse button is held and white after release; the lime set above does
        // not come back by itself.
        button->OnMouseDown = [](tk::Control& sender, const tk::MouseEvent&) { sender.SetColor(tk::clYellow); };
        button->OnMouseUp = [](tk::Control& sender, const tk::MouseEvent&) { sender.SetColor(tk::clWhite); };
        return button;
    };
    pGotowe_ = makeButton("PGotowe", "GOTOWE");
    // GOTOWE is placed first because the other two start from its right edge. With W 700 it is 100
    // wide at x 300, and TAK and NIE share the left edge 407, one hundredth of the bar further on.
    const int gotoweWidth = W / 7;
    pGotowe_->SetBounds(W / 2 - gotoweWidth / 2, H / 16, gotoweWidth, pGotowe_->Height());
    pTak_ = makeButton("PTak", "TAK");
    const int sideLeft = static_cast<int>(0.01f * static_cast<float>(W) + static_cast<float>(pGotowe_->Left()) +
                                          static_cast<float>(pGotowe_->Width()));
    pTak_->SetBounds(sideLeft, H / 16, W / 8, pTak_->Height());
    pNie_ = makeButton("PNie", "NIE");
    pNie_->SetBounds(sideLeft, pNie_->Top(), W / 8, pNie_->Height());

    // In double: a float 0.42 would make a bar 150 high give 62 instead of 63.
    const int sideHeight = static_cast<int>(0.42 * static_cast<double>(H));
    FitButtonFonts({pTak_, pNie_, pGotowe_}, W / 8, sideHeight);

    pTak_->SetBounds(pTak_->Left(), H / 16, pTak_->Width(), sideHeight);
    // With H 160, TAK runs from 10 to 77 and NIE from 87 to 154. GOTOWE gets height 144 from the
    // same top, so it ends level with NIE. TAK's final height must be set before this line reads
    // it.
    pNie_->SetBounds(pNie_->Left(), H / 8 + pTak_->Height(), pNie_->Width(), sideHeight);
    pGotowe_->SetBounds(pGotowe_->Left(), H / 16, pGotowe_->Width(), pNie_->Top() + pNie_->Height() - pTak_->Top());

    // The order matters: SetRowCaption does nothing without the panel, and ApplyInfoMode does
    // nothing until all rows exist.
    if (infoShown_) {
        BuildInfoPanel();
        const char* captions[RowCount] = {
            "Moduł:", "Czas pracy:", "Czas do końca:", "Poziom trudności:", "Odp. poprawne:", "Odp. błędne:", ""};
        for (int row = 1; row <= RowCount; ++row) {
            SetRowCaption(row, Pl(captions[row - 1]));
        }
        ApplyInfoMode();
    }
}

void ControlPanel::FitButtonFonts(const std::array<ControlButton*, 3>& buttons, int widthLimit, int heightLimit) const
{
    for (ControlButton* button : buttons) {
        // Both fonts restart at size 1 with their colours kept; the loop below enlarges only the
        // drawing font.
        button->SetFont(Arial(1, boldButtons_, button->GetFont().color));
        button->SetDrawFont(Arial(1, boldButtons_, button->DrawFont().color));
    }
    tk::FontEngine& fonts = App().Fonts();
    bool limitReached = false;
    while (!limitReached) {
        // The buttons grow in step, one size per pass, so that their captions look alike. The pass
        // in which one reaches a limit is still finished for the others, so sizes can end one
        // apart. The added "." keeps some room beside the text.
        for (ControlButton* button : buttons) {
            tk::Font font = button->DrawFont();
            const tk::Size extent = fonts.TextExtent(font, button->Caption() + ".");
            if (extent.cx < widthLimit && extent.cy < heightLimit && font.size < MaxFittedSize) {
                ++font.size;
                button->SetDrawFont(font);
            } else {
                limitReached = true;
            }
        }
    }
}

void ControlPanel::BuildInfoPanel()
{
    const int W = Width();
    panelInfo_ = Make<tk::Panel>();
    panelInfo_->SetParent(this);
    panelInfo_->SetName("PanelInfo");
    panelInfo_->SetCaption("");
    panelInfo_->SetFont(Arial(panelInfo_->GetFont().size, false));
    panelInfo_->SetColor(InfoColor);
    panelInfo_->SetBevelInner(tk::Bevel::Lowered);
    panelInfo_->SetBevelOuter(tk::Bevel::None);
    panelInfo_->SetBevelWidth(1);
    int width = 0;
    // The share falls as the bar widens, so the panel narrows at each threshold: 800 gives 160
    // pixels but 801 gives 133.
    if (W <= 800) {
        width = W / 5;
    } else if (W <= 1024) {
        width = W / 6;
    } else if (W <= 1280) {
        width = W / 7;
    } else {
        width = W / 8;
    }
    panelInfo_->SetBounds(8, 8, width, Height() - 16);
    panelInfo_->BringToFront();
}

// Creates the labels of one row and records them for SetInfoText and ApplyInfoMode. Rows count
// from 1; a row out of range, or a call without the info panel, is ignored.
void ControlPanel::SetRowCaption(int row, const std::string& caption)
{
    if (panelInfo_ == nullptr || row < 1 || row > RowCount) {
        return;
    }
    // Z is the height of the screen the bar stands on: its form, or the
    // display when the bar has no form.
    const tk::Form* form = ParentForm();
    const int Z = form != nullptr ? form->Height() : App().GetScreen().Height();
    const int h = ClientHeight();
    const int P = panelInfo_->Height();

    int size = 8;
    bool bold = false;
    int top = 0;
    // Taller screens get larger or bolder text and their own row spacing. With h 128 and P 112,
    // row 3 starts at 4 + 17 * 2 = 38 on a 768-pixel screen, and at 32 + 8 = 40 on a taller one.
    if (Z <= 600) {
        size = 7;
        top = h / 64 + (P / 7 + 1) * (row - 1);
    } else if (Z <= 768) {
        top = h / 32 + (P / 7 + 1) * (row - 1);
    } else {
        bold = true;
        top = ((row - 1) * P) / 7 + h / 16;
    }

    {
        auto* test = Make<tk::Label>();
        test->SetParent(panelInfo_);
        test->SetName("LabelTestCzcionki");
        test->SetAutoSize(true);
        test->SetCaption("Tarnilo - panel kontrolny");
        test->SetFont(Arial(size, false));
        // A throwaway auto-sized label measures the real text height, and the size drops until
        // that is at most a sixth of the panel. The second condition ends the loop at size 0 if
        // nothing fits.
        while (test->Height() > P / 6 && size > 0) {
            --size;
            test->SetFont(Arial(size, false));
        }
        test->Free();
    }

    tk::FontEngine& fonts = App().Fonts();
    const RowDef& def = Rows[static_cast<size_t>(row - 1)];
    auto makeLabel = [&](const char* name) {
        auto* label = Make<tk::Label>();
        label->SetParent(panelInfo_);
        label->SetName(name);
        label->SetParentColor(true);
        return label;
    };

    if (def.captionName != nullptr) {
        tk::Label* captionLabel = makeLabel(def.captionName);
        captionLabel->SetAutoSize(true);
        captionLabel->SetFont(Arial(size, bold));
        captionLabel->SetCaption(caption);
        // Auto-size is already on and the font and caption are set, so the measured width and
        // height are kept and only the position changes.
        captionLabel->SetBounds(8, top, captionLabel->Width(), captionLabel->Height());
        captionLabels_[static_cast<size_t>(row - 1)] = captionLabel;

        tk::Label* value = makeLabel(def.valueName);
        // Fixed bounds, because SetInfoText changes the text later and must not move or resize the
        // field. In a 160-pixel panel a value at 100 is 58 wide.
        value->SetAutoSize(false);
        const tk::Font font = Arial(size, bold, def.valueColor);
        value->SetFont(font);
        value->SetCaption("");
        value->SetBounds(def.valueLeft, top, panelInfo_->Width() - def.valueLeft - 2, fonts.TextHeight(font, ""));
        valueLabels_[static_cast<size_t>(row - 1)] = value;
    } else {
        tk::Label* value = makeLabel(def.valueName);
        value->SetAutoSize(false);
        // The last row has no caption label and stands alone in the middle of the panel, in bold
        // at four times the row size, so 8 becomes 32.
        const tk::Font font = Arial(4 * size, true, def.valueColor);
        value->SetFont(font);
        value->SetAlignment(tk::Alignment::Center);
        value->SetCaption(caption);
        const int height = fonts.TextHeight(font, "");
        value->SetBounds(def.valueLeft, P / 2 - height / 2, panelInfo_->Width() - 8, height);
        valueLabels_[static_cast<size_t>(row - 1)] = value;
    }
}

void ControlPanel::ApplyInfoMode()
{
    for (int r = 0; r < RowCount; ++r) {
        // Nothing is switched unless the full set of rows is there. The last row is exempt from
        // the caption test, as it never has a caption label.
        if (valueLabels_[static_cast<size_t>(r)] == nullptr ||
            (r < RowCount - 1 && captionLabels_[static_cast<size_t>(r)] == nullptr)) {
            return;
        }
    }
    for (int r = 0; r < RowCount - 1; ++r) {
        captionLabels_[static_cast<size_t>(r)]->SetVisible(infoMode_ == 2);
        valueLabels_[static_cast<size_t>(r)]->SetVisible(infoMode_ == 2);
    }
    valueLabels_[RowCount - 1]->SetVisible(infoMode_ == 1);
}

void ControlPanel::SetInfoText(int row, const std::string& text)
{
    if (row < 1 || row > RowCount || valueLabels_[static_cast<size_t>(row - 1)] == nullptr) {
        return;
    }
    valueLabels_[static_cast<size_t>(row - 1)]->SetCaption(text);
}

ControlButton* ControlPanel::Button(int id) const
{
    // Also null for a known id as long as BuildLayout has not made the buttons.
    switch (id) {
    case TakId: return pTak_;
    case NieId: return pNie_;
    case GotoweId: return pGotowe_;
    default: return nullptr;
    }
}

void ControlPanel::SetButtonHandler(int id, tk::Control::NotifyHandler handler)
{
    // The speaker is an image and not a button, so both are handled as plain controls. An unknown
    // id or an absent speaker is ignored.
    tk::Control* target = id == SpeakerId ? static_cast<tk::Control*>(speaker_) : Button(id);
    if (target != nullptr) {
        target->OnClick = std::move(handler);
    }
}

void ControlPanel::ShowNotice(int kind)
{
    // An earlier notice is freed first, so at most one exists and the loop below meets only the
    // bar's regular children.
    if (notice_ != nullptr) {
        HideNotice();
    }
    for (tk::Control* child : Children()) {
        // Hiding leaves the tags alone, which lets ShowControls(false) restore just the unmarked
        // children.
        child->Hide();
    }

    const int W = Width();
    const int H = Height();
    const float m = MarginFactor;
    notice_ = Make<tk::Label>();
    notice_->SetParent(this);
    notice_->SetName("Notice");
    notice_->Hide();
    notice_->SetAutoSize(true);
    notice_->SetParentColor(true);
    tk::Font font = Arial(1, boldNotice_);
    notice_->SetFont(font);
    // The size is fitted with this text whatever the kind, so all notices appear in one size.
    notice_->SetCaption(Pl("PROSZĘ POPRAWIĆ"));
    const int widthLimit = static_cast<int>(static_cast<float>(W) - 7.0f * m * static_cast<float>(W));
    const int heightLimit = static_cast<int>(static_cast<float>(H) - 7.0f * m * static_cast<float>(H));
    // Trying a size changes the label's font, and the last size tried need not be the one chosen,
    // so the result is set again afterwards.
    font.size = LargestFittingSize(MaxFittedSize, [&](int size) {
        font.size = size;
        notice_->SetFont(font);
        return notice_->Width() < widthLimit && notice_->Height() < heightLimit;
    });
    notice_->SetFont(font);
    notice_->Show();

    struct NoticeDef {
        const char* text;
        tk::TColor color;
    };
    static constexpr std::array<NoticeDef, 5> Notices{{
        {"DOBRZE", tk::clGreen},
        {"ŹLE", tk::clRed},
        {"MINĄŁ CZAS", tk::clBlack},
        {"PROSZĘ POPRAWIĆ", tk::clBlack},
        {"PRAWIDŁOWE WYKONANIE", tk::clBlack},
    }};
    // Kind 5 clears the bar; an unknown kind keeps the fitted text, shown.
    if (kind >= 0 && kind < static_cast<int>(Notices.size())) {
        const NoticeDef& def = Notices[static_cast<size_t>(kind)];
        font.color = def.color;
        notice_->SetFont(font);
        notice_->SetCaption(Pl(def.text));
    } else if (kind == NoticeNone) {
        notice_->SetCaption(" ");
        notice_->Hide();
    }
    // Centring comes last because the auto-sized label takes new dimensions from the final text:
    // 300 wide on a bar of 800 starts at 250.
    notice_->SetBounds((W - notice_->Width()) / 2, (H - notice_->Height()) / 2, notice_->Width(), notice_->Height());
}

void ControlPanel::HideNotice()
{
    if (notice_ == nullptr) {
        return;
    }
    notice_->Hide();
    tk::Label* notice = notice_;
    // The member is cleared before the label is freed, so it never points to a freed label. The
    // other children stay hidden until ShowControls is called.
    notice_ = nullptr;
    notice->Free();
}

void ControlPanel::ShowControls(bool all)
{
    HideNotice();
    for (tk::Control* child : Children()) {
        // Passing true also erases the hidden marks, so later calls with false show those children
        // too.
        if (all) {
            child->Show();
            child->SetTag(Unmarked);
        } else {
            child->SetVisible(child->Tag() != Marked);
        }
    }
}

void ControlPanel::Mark(tk::Control* child, bool hidden)
{
    // Null is allowed because the speaker and clock are optional in the layout. Visibility and tag
    // are set together, so the choice outlasts a notice.
    if (child == nullptr) {
        return;
    }
    child->SetVisible(!hidden);
    child->SetTag(hidden ? Marked : Unmarked);
}

void ControlPanel::HideSpeaker()
{
    Mark(speaker_, true);
}
void ControlPanel::ShowSpeaker()
{
    Mark(speaker_, false);
}
void ControlPanel::HideClock()
{
    Mark(clock_, true);
}
void ControlPanel::ShowClock()
{
    Mark(clock_, false);
}

void ControlPanel::SetClockFraction(float fraction)
{
    if (clock_ != nullptr) {
        clock_->SetFraction(fraction);
    }
}

void ControlPanel::SetButtonVisible(bool visible, const std::string& buttonName)
{
    for (tk::Control* child : Children()) {
        // The kind is tested as well as the name, so no other child can be switched through this
        // method.
        if (child->Kind() == tk::ComponentKind::SpeedButton && child->Name() == buttonName) {
            Mark(child, !visible);
        }
    }
}

void ControlPanel::SetButtonColor(tk::TColor color)
{
    for (tk::Control* child : Children()) {
        if (child->Kind() == tk::ComponentKind::SpeedButton) {
            child->SetColor(color);
            child->Invalidate();
        }
    }
}

void ControlPanel::SetCaptionColors(tk::TColor color)
{
    for (tk::Control* child : Children()) {
        if (child->Kind() != tk::ComponentKind::SpeedButton) {
            continue;
        }
        // The cast relies on every child of this kind being a ControlButton, as the ones made in
        // BuildLayout are. SetFrameWidths depends on the same rule.
        auto* button = static_cast<ControlButton*>(child);
        tk::TColor c = color;
        // The three standard buttons keep fixed colours whatever is passed; the argument reaches
        // only buttons with other names.
        if (button->Name() == "PTak") {
            c = tk::clGreen;
        } else if (button->Name() == "PNie") {
            c = tk::clRed;
        } else if (button->Name() == "PGotowe") {
            c = tk::clBlue;
        }
        tk::Font font = button->GetFont();
        font.color = c;
        button->SetFont(font);
        // Paint uses the drawing font, so the colour must be set there as well as in the control's
        // font.
        tk::Font drawFont = button->DrawFont();
        drawFont.color = c;
        button->SetDrawFont(drawFont);
        button->Invalidate();
    }
}

void ControlPanel::SetFrameWidths(int width)
{
    for (tk::Control* child : Children()) {
        if (child->Kind() == tk::ComponentKind::SpeedButton) {
            static_cast<ControlButton*>(child)->SetFrameWidth(width);
            child->Invalidate();
        }
    }
}

void ControlPanel::SetCursors(tk::Cursor cursor)
{
    SetCursor(cursor);
    for (tk::Control* child : Children()) {
        child->SetCursor(cursor);
    }
}
