// The common settings groups, their numeric-entry check, the threshold gap
// rules, the device rule, the dialog buttons and the naming of the controls.
#include "settings/CBasePanelCont.h"

#include <algorithm>
#include <climits>

#include "platform/PolishText.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioButton.h"
#include "toolkit/Screen.h"
#include "toolkit/Shape.h"
#include "toolkit/UpDown.h"

using platform::Pl;

namespace {

// Sizes the layout rules assume for controls whose height no rule gives.
constexpr int kEditHeight = 21;
// The band field in BuildThresholds is 42 wide, which is the 25 of an edit plus this 17, so
// changing this value means changing that one too.
constexpr int kUpDownWidth = 17;
constexpr int kUpDownHeight = 24;
constexpr int kButtonHeight = 25;

// Removes blanks and control characters at both ends, as the run-time
// library's trimming does.
std::string Trim(const std::string& text)
{
    // The casts to unsigned char matter where char is signed: a byte above 127, such as a Polish
    // letter in a single-byte code page, would otherwise be negative, compare as below a blank and
    // be trimmed away.
    size_t first = 0;
    size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') {
        ++first;
    }
    // The bound `last > first` stops a text of blanks only at length zero, so it comes back as an
    // empty string.
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') {
        --last;
    }
    return text.substr(first, last - first);
}

// Top that centres a control of `height` on a row of `rowHeight` at `rowTop`.
int CentredTop(int rowTop, int rowHeight, int height)
{
    // The offset is negative when the control is taller than its row. An edit of 21 on a row of 17
    // starts 2 pixels above the row; an up-down of 24 starts 3 above it, because -7 / 2 truncates
    // towards zero.
    return rowTop + (rowHeight - height) / 2;
}

}  // namespace

void CBasePanelCont::SetHints(std::initializer_list<tk::Control*> controls, const std::string& hint)
{
    for (tk::Control* c : controls) {
        c->SetHint(hint);
        c->SetShowHint(true);
    }
}

bool CBasePanelCont::IsDigitString(const std::string& text)
{
    // The empty test is needed because all_of is true for an empty range. Signs, decimal points
    // and inner blanks fail, so "-5" and "1 2" are rejected while "007" passes.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects a text that IsDigitString has accepted, since no character is checked here. Leading
// zeros add nothing, so "007" gives 7.
int CBasePanelCont::DigitValue(const std::string& digits)
{
    // One too long for an int saturates, so that a range check rejects it
    // instead of it wrapping around.
    long long value = 0;
    for (char c : digits) {
        // The limit is tested after every digit, so `value` is never above INT_MAX when it is
        // multiplied and the product always fits a long long. "2147483648" passes the limit on its
        // last digit and returns INT_MAX.
        value = value * 10 + (c - '0');
        if (value > INT_MAX) {
            return INT_MAX;
        }
    }
    return static_cast<int>(value);
}

CBasePanelCont::CBasePanelCont(tk::Component& owner, const CommonPanelFlags& flags) : tk::Form(owner), flags_(flags)
{
    // BuildBasicSettings uses this flag both to count the rows and to create the row, so forcing
    // it here, before anything is built, keeps the two in step.
    flags_.hasInfoRow = true;
}

CBasePanelCont::~CBasePanelCont()
{
    // The controls' handlers refer to this panel's fields: destroy the
    // controls while the fields still exist.
    DestroyOwned();
}

// This only returns the size and does not store it. MakeList reads settingsFontSize at the moment
// it creates a list, so a size assigned later does not reach lists that already exist.
int CBasePanelCont::ChooseFontSize() const
{
    return App().GetScreen().PixelsPerInch() > 96 ? 7 : 9;
}

CBasePanelCont::Group CBasePanelCont::MakeGroup(tk::Control& container, tk::Component& owner, tk::TColor groupColour,
                                                tk::Rect bounds, const std::string& title)
{
    // The panel is placed in `container`, while the shape and the title are placed in the panel
    // and so use coordinates relative to it. All three are owned by `owner`. None gets a name
    // here, so PrefixControlNames numbers those that are still unnamed when it runs.
    Group group;
    group.panel = owner.Make<tk::Panel>();
    group.panel->SetParent(&container);
    group.panel->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    group.panel->SetBevelInner(tk::Bevel::None);
    group.panel->SetBevelOuter(tk::Bevel::None);
    group.panel->SetColor(groupColour);

    group.background = owner.Make<tk::Shape>();
    group.background->SetParent(group.panel);
    group.background->SetBounds(0, 0, bounds.Width(), bounds.Height());
    group.background->SetBrushColor(groupColour);
    // A slightly darker outline sets the group off from its neighbours.
    group.background->SetPenColor(
        tk::RGB(tk::RedOf(groupColour) * 3 / 4, tk::GreenOf(groupColour) * 3 / 4, tk::BlueOf(groupColour) * 3 / 4));

    group.title = owner.Make<tk::Label>();
    group.title->SetParent(group.panel);
    group.title->SetColor(groupColour);
    group.title->SetTransparent(true);
    tk::Font bold = group.panel->GetFont();
    bold.bold = true;
    // The centring below reads the label's width, so the bold font and the caption have to be in
    // place before it.
    group.title->SetFont(bold);
    group.title->SetCaption(title);
    group.title->SetTop(2);
    group.title->SetLeft((bounds.Width() - group.title->Width()) / 2);
    return group;
}

tk::CheckBox* CBasePanelCont::MakeCheckBox(tk::Control& parent, tk::Component& owner, tk::TColor groupColour,
                                           const std::string& name, const std::string& caption, tk::Rect bounds,
                                           bool checked)
{
    auto* box = owner.Make<tk::CheckBox>();
    box->SetName(name);
    box->SetParent(&parent);
    box->SetColor(groupColour);
    box->SetCaption(caption);
    box->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    // No click handler is attached yet. The callers that need one attach it after this method
    // returns, so setting the initial tick runs none of the panel's rules.
    box->SetChecked(checked);
    box->SetTabStop(true);
    return box;
}

tk::Label* CBasePanelCont::MakeLabel(tk::Control& parent, tk::Component& owner, tk::TColor groupColour,
                                     const std::string& name, const std::string& caption, int left, int top)
{
    auto* label = owner.Make<tk::Label>();
    label->SetName(name);
    label->SetParent(&parent);
    label->SetColor(groupColour);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

// Only creates and places the field. An edit that accepts typing also needs AttachNumericCheck,
// which the callers run once the matching up-down exists, because the check takes its range from
// there.
tk::Edit* CBasePanelCont::MakeEdit(tk::Control& parent, tk::Component& owner, const std::string& name,
                                   const std::string& text, int left, int width, int rowTop, int rowHeight)
{
    auto* edit = owner.Make<tk::Edit>();
    edit->SetName(name);
    edit->SetParent(&parent);
    edit->SetColor(tk::clInfoBk);
    edit->SetFlat(true);
    edit->SetText(text);
    edit->SetBounds(left, CentredTop(rowTop, rowHeight, kEditHeight), width, kEditHeight);
    edit->SetTabStop(true);
    return edit;
}

tk::UpDown* CBasePanelCont::MakeUpDown(tk::Control& parent, tk::Component& owner, const std::string& name,
                                       tk::Edit& edit, int left, int min, int max, int position, int rowTop,
                                       int rowHeight)
{
    auto* upDown = owner.Make<tk::UpDown>();
    upDown->SetName(name);
    upDown->SetParent(&parent);
    // The range is set before the position, so the starting position is given to a control that
    // already has its final limits.
    upDown->SetMin(min);
    upDown->SetMax(max);
    upDown->SetAssociate(&edit);
    upDown->SetPosition(position);
    // Placed after the pairing, which moves the up-down to the edit.
    upDown->SetBounds(left, CentredTop(rowTop, rowHeight, kUpDownHeight), kUpDownWidth, kUpDownHeight);
    return upDown;
}

// Fills the list but selects nothing. The callers then choose the drop-down style and the starting
// item, whose index counts from 0 in the order of `items`.
tk::ComboBox* CBasePanelCont::MakeList(tk::Control& parent, tk::Component& owner, const std::string& name,
                                       const std::vector<std::string>& items, tk::Rect bounds)
{
    auto* list = owner.Make<tk::ComboBox>();
    list->SetName(name);
    list->SetParent(&parent);
    list->SetColor(tk::clInfoBk);
    tk::Font font = parent.GetFont();
    font.size = settingsFontSize;
    list->SetFont(font);
    list->SetItems(items);
    list->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
    list->SetTabStop(true);
    return list;
}

// Both handlers keep references to the edit, the up-down and `saved`, so all three must live as
// long as the edit can raise focus events. The edits of the common groups share the one field
// savedText, which works because each edit overwrites it on gaining focus. The range is read when
// the focus leaves, so a later change of the limits takes effect.
void CBasePanelCont::AttachNumericCheck(tk::Edit& edit, tk::UpDown& upDown, std::string& saved,
                                        std::function<void(int value)> accepted)
{
    edit.OnEnter = [&edit, &saved](tk::Control&) { saved = Trim(edit.Text()); };
    edit.OnExit = [this, &edit, &upDown, &saved, accepted](tk::Control&) {
        const std::string text = Trim(edit.Text());
        // The trimmed text is written back before the checks, so an accepted entry of " 12 " stays
        // in the field as "12".
        edit.SetText(text);
        if (!IsDigitString(text)) {
            ShowInvalidValue(text);
            edit.SetText(saved);
            return;
        }
        // The digit test has to come first, because DigitValue does not check its characters. With
        // a range of 1 to 100, "abc" stops at the first test, while "250" gets here and is
        // rejected by the second. Both put the saved text back and return without calling
        // `accepted`.
        const int value = DigitValue(text);
        if (value < upDown.Min() || value > upDown.Max()) {
            ShowOutOfRange(text, upDown.Min(), upDown.Max());
            edit.SetText(saved);
            return;
        }
        if (accepted) {
            accepted(value);
        }
    };
}

void CBasePanelCont::ShowInvalidValue(const std::string& text)
{
    App().MessageBox(Pl("Nieprawidłowa wartość: ") + text + "." +
                         Pl("\nMusi być wprowadzona wartość numeryczna dodatnia."),
                     Pl("Błąd"), tk::MB_ICONERROR | tk::MB_CANCELONLY);
}

void CBasePanelCont::ShowOutOfRange(const std::string& text, int min, int max)
{
    App().MessageBox(Pl("Wartość poza zakresem: ") + text + "." + "\nDopuszczalny zakres to: " + std::to_string(min) +
                         " - " + std::to_string(max) + ".",
                     Pl("Błąd"), tk::MB_ICONERROR | tk::MB_CANCELONLY);
}

// Builds a check box and a label with the same caption at the same place and shows just one of
// them, depending on `switchable`. `row` holds references to the panel's own pointer fields, so
// the assignments below fill those fields directly. At a group width of 200 the check box spans 16
// to 149, the edit 153 to 178 and the up-down 178 to 195, so the three do not overlap.
void CBasePanelCont::BuildSwitchableRow(tk::Control& parent, tk::Component& owner, tk::TColor groupColour,
                                        RowControls row, const std::string& baseName, const std::string& caption,
                                        bool switchable, bool ticked, int min, int max, int position,
                                        const std::string& hint, int rowTop, int groupWidth)
{
    const int checkLeft = groupWidth / 12;
    row.check = MakeCheckBox(parent, owner, groupColour, "Ck" + baseName, caption,
                             {checkLeft, rowTop, checkLeft + groupWidth * 4 / 6, rowTop + kCheckBoxHeight}, ticked);
    row.label = MakeLabel(parent, owner, groupColour, "L" + baseName, caption, checkLeft, rowTop);
    // Without a visible check box the row is always on: the hidden box keeps
    // the tick it was created with and is still read.
    row.check->SetVisible(switchable);
    row.label->SetVisible(!switchable);
    row.edit = MakeEdit(parent, owner, "E" + baseName, std::to_string(position), groupWidth - 47, 25, rowTop,
                        kCheckBoxHeight);
    row.upDown = MakeUpDown(parent, owner, "UD" + baseName, *row.edit, groupWidth - 22, min, max, position, rowTop,
                            kCheckBoxHeight);
    SetHints({row.check, row.edit, row.upDown}, hint);
    // The click handler below runs only on a later click, so the starting state has to be applied
    // here. The reaction time row is created unticked and therefore starts with its edit and
    // up-down disabled.
    row.edit->SetEnabled(ticked);
    row.upDown->SetEnabled(ticked);

    // The handler captures copies of the pointers instead of `row`, a parameter that no longer
    // exists when the box is clicked.
    tk::CheckBox* check = row.check;
    tk::Edit* edit = row.edit;
    tk::UpDown* upDown = row.upDown;
    check->OnClick = [check, edit, upDown](tk::Control&) {
        edit->SetEnabled(check->Checked());
        upDown->SetEnabled(check->Checked());
    };
}

void CBasePanelCont::BuildBasicSettings(tk::Control& container, tk::Component& owner, tk::TColor groupColour,
                                        int height, int rowHeight)
{
    // The 5 stands for the rows built whatever the flags say: level, training time, reaction time,
    // corrections and pace. A new row has to be counted here as well, or the computed height
    // leaves no room for it.
    const int rows = int{flags_.hasPresentationRow} + int{flags_.hasMinTasksRow} + int{flags_.hasInfoRow} + 5;
    if (height < 0) {
        // The parts above a whole number of rows leave space for the title and the lower edge.
        // With only the information row added there are 6 rows: 7.1 * 25 truncates to a height of
        // 177, and 177 / 7.3 to a row height of 24. The first row then starts at 29 and the sixth
        // at 149.
        height = static_cast<int>((rows + 1.1) * 25);
    }
    if (rowHeight < 0) {
        rowHeight = static_cast<int>(height / (rows + 1.3));
    }
    const int width = 200;
    basicGroup = MakeGroup(container, owner, groupColour, {15, 15, 15 + width, 15 + height}, "Ustawienia podstawowe");
    tk::Panel& group = *basicGroup.panel;
    group.SetHint("Ustawienia podstawowe.");
    group.SetShowHint(true);

    const int checkLeft = width / 12;
    int n = 0;
    // `n` is captured by reference, so every increment moves the following calls to the next row.
    // It is raised before a row is built and starts at 0, which keeps the strip of row 0 free for
    // the title. A row left out by its flag does not raise it, so no gap appears.
    auto rowTop = [&] { return n * rowHeight + 5; };

    ++n;
    BuildSwitchableRow(group, owner, groupColour, {CkPoziom, LPoziom, EPoziom, UDPoziom}, "Poziom",
                       Pl("Poziom trudności"), flags_.levelSwitchable, true, 1, 100, 1,
                       Pl("Początkowy poziom trudności."), rowTop(), width);
    ++n;
    BuildSwitchableRow(group, owner, groupColour, {CkCzasTreningu, LCzasTreningu, ECzasTreningu, UDCzasTreningu},
                       "CzasTreningu", "Czas treningu [min]", flags_.trainingTimeSwitchable, true, 5, 60, 30,
                       Pl("Ilość czasu przeznaczonego na trening."), rowTop(), width);
    ++n;
    BuildSwitchableRow(group, owner, groupColour, {CkCzasReakcji, LCzasReakcji, ECzasReakcji, UDCzasReakcji},
                       "CzasReakcji", "Czas reakcji [min]", flags_.reactionTimeSwitchable, false, 1, 5, 3,
                       Pl("Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedyńczego zadania."), rowTop(),
                       width);
    ++n;
    BuildSwitchableRow(group, owner, groupColour,
                       {CkLiczbaPoprawek, LLiczbaPoprawek, ELiczbaPoprawek, UDLiczbaPoprawek}, "LiczbaPoprawek",
                       Pl("Liczba poprawień"), flags_.correctionsSwitchable, true, 1, 3, 2,
                       Pl("Maksymalna liczba dopuszczalnych poprawek\ndla pojedyńczego zadania."), rowTop(), width);
    // This runs after the four rows are built, because the edit and up-down pointers are
    // dereferenced here and are null until then.
    for (auto [edit, upDown] : {std::pair{EPoziom, UDPoziom}, std::pair{ECzasTreningu, UDCzasTreningu},
                                std::pair{ECzasReakcji, UDCzasReakcji}, std::pair{ELiczbaPoprawek, UDLiczbaPoprawek}}) {
        AttachNumericCheck(*edit, *upDown, savedText);
    }

    if (flags_.hasMinTasksRow) {
        ++n;
        const std::string hint = Pl("Minimalna liczba wykonanych zadań\npotrzebnych do kwalifikacji poziomu.");
        LMinLiczbaZadan = MakeLabel(group, owner, groupColour, "", Pl("Min. liczba zadań"), checkLeft, rowTop());
        LMinLiczbaZadan->SetAutoSize(false);
        LMinLiczbaZadan->SetWidth(width * 4 / 5);
        EMinLiczbaZadan = MakeEdit(group, owner, "EMinLiczbaZadan", "1", width - 47, 25, rowTop(), kCheckBoxHeight);
        UDMinLiczbaZadan = MakeUpDown(group, owner, "UDMinLiczbaZadan", *EMinLiczbaZadan, width - 22, 1, 100, 1,
                                      rowTop(), kCheckBoxHeight);
        SetHints({LMinLiczbaZadan, EMinLiczbaZadan, UDMinLiczbaZadan}, hint);
        AttachNumericCheck(*EMinLiczbaZadan, *UDMinLiczbaZadan, savedText);
    }

    if (flags_.hasPresentationRow) {
        ++n;
        BuildSwitchableRow(group, owner, groupColour,
                           {CkLiczbaPowtPrez, LLiczbaPowtPrez, ELiczbaPowtPrez, UDLiczbaPowtPrez}, "LiczbaPowtPrez",
                           Pl("Dod. prez. słuch."), flags_.presentationSwitchable, true, 0, 4, 2,
                           Pl("Maksymalna liczba dostępnych\nodtworzeń prezentacji dźwiękowej\ndla "
                              "pojedyńczego zadania."),
                           rowTop(), width);
        // Nothing can be typed into this field, so it is the one edit of the group without a
        // numeric check; its value changes through the up-down.
        ELiczbaPowtPrez->SetReadOnly(true);
    }

    if (flags_.hasInfoRow) {
        ++n;
        const std::string hint = Pl("Informacja wyswietlana na pasku\nkontrolnym cwiczenia.");
        LInfoPanel = MakeLabel(group, owner, groupColour, "", "Informacja", checkLeft, rowTop() + 1);
        LInfoPanel->SetAutoSize(false);
        LInfoPanel->SetWidth(width * 4 / 5);
        // No top is given for this list; it sits like the pace list below,
        // one pixel above the row.
        CBInfoPanel = MakeList(group, owner, "CBInfoPanel", {"brak", "poziom", "wszystko"},
                               {checkLeft + 100, rowTop() - 1, checkLeft + 180, rowTop() - 1 + kListHeight});
        CBInfoPanel->SetStyle(tk::ComboStyle::DropDownList);
        // Index 1 is "poziom", the middle entry. The index depends on the order of the items given
        // above.
        CBInfoPanel->SetItemIndex(1);
        SetHints({LInfoPanel, CBInfoPanel}, hint);
    }

    ++n;
    const std::string paceHint = Pl("Opóźnienia pomiędzy zdarzeniami podczas zadania.");
    LSzybkosc = MakeLabel(group, owner, groupColour, "LSzybkosc", "Tempo zadania", checkLeft, rowTop() + 1);
    CBSzybkosc = MakeList(group, owner, "CBSzybkosc", {"wolne", "normalne", "szybkie"},
                          {checkLeft + 100, rowTop() - 1, checkLeft + 180, rowTop() - 1 + kListHeight});
    CBSzybkosc->SetStyle(tk::ComboStyle::DropDownList);
    CBSzybkosc->SetItemIndex(1);
    SetHints({LSzybkosc, CBSzybkosc}, paceHint);
}

void CBasePanelCont::BuildThresholds(tk::Control& container, tk::Component& owner, tk::TColor groupColour)
{
    const int width = 185;
    const int height = 120;
    // The group is 120 high and stands 15 above the container's lower edge, so the container must
    // have its final height before this call. In a container 400 high the group runs from 265 to
    // 385.
    const int top = container.Height() - 135;
    const std::string title = Pl("Progi poziomu trudności");
    thresholdGroup = MakeGroup(container, owner, groupColour, {225, top, 225 + width, top + height}, title);
    tk::Panel& group = *thresholdGroup.panel;
    group.SetName("PRegulacjaPoziomuTrudnosci");
    group.SetHint(title);
    group.SetShowHint(true);

    // Spreads three rows over the part below the title. With a height of 120 the usable part is
    // 120 - 24 - 20 = 76, which puts the rows at 35, 60 and 86. Rows count from 1, and the product
    // is taken before the division to keep the rounding small.
    auto rowTop = [&](int k) { return (height - height / 5 - height / 6) * k / 3 + height / 12; };
    // These arrays hold the addresses of the panel's fields, so the loop stores each new label in
    // its own member. The order upper, lower, current must be the same in all three arrays.
    tk::Label** rowLabels[] = {&LPoziomWyzszy, &LPoziomNizszy, &LPoziomAktualny};
    tk::Label** percentLabels[] = {&LProcentWyzszy, &LProcentNizszy, &LProcentAktualny};
    const std::string captions[] = {Pl("wyższy"), Pl("niższy"), "aktualny"};
    for (int k = 1; k <= 3; ++k) {
        *rowLabels[k - 1] = MakeLabel(group, owner, groupColour, "", captions[k - 1], width / 5, rowTop(k));
        *percentLabels[k - 1] = MakeLabel(group, owner, groupColour, "", "%", width * 4 / 5 + 10, rowTop(k));
    }

    const int editLeft = width * 3 / 5;
    EPoziomWyzszy = MakeEdit(group, owner, "EPoziomWyzszy", "80", editLeft, 25, rowTop(1), LPoziomWyzszy->Height());
    // The two ranges are offset by the gap: the upper threshold runs from 15 to 100 and the lower
    // from 0 to 85. Whichever one is moved, the value pushed onto the other therefore lies within
    // that other's limits.
    UDPoziomWyzszy = MakeUpDown(group, owner, "UDPoziomWyzszy", *EPoziomWyzszy, editLeft + 25, kThresholdGap, 100, 80,
                                rowTop(1), LPoziomWyzszy->Height());
    EPoziomNizszy = MakeEdit(group, owner, "EPoziomNizszy", "60", editLeft, 25, rowTop(2), LPoziomNizszy->Height());
    UDPoziomNizszy = MakeUpDown(group, owner, "UDPoziomNizszy", *EPoziomNizszy, editLeft + 25, 0, 100 - kThresholdGap,
                                60, rowTop(2), LPoziomNizszy->Height());
    EPoziomAktualny = MakeEdit(group, owner, "EPoziomAktualny", EPoziomNizszy->Text() + "-" + EPoziomWyzszy->Text(),
                               editLeft, 42, rowTop(3), LPoziomAktualny->Height());
    EPoziomAktualny->SetReadOnly(true);

    const std::string upperHint = Pl("Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy.");
    const std::string lowerHint = Pl(
        "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy.");
    SetHints({LPoziomWyzszy, UDPoziomWyzszy, EPoziomWyzszy}, upperHint);
    SetHints({LPoziomNizszy, UDPoziomNizszy, EPoziomNizszy}, lowerHint);

    UDPoziomWyzszy->OnArrowClick = [this](tk::UpDown&, tk::UpDownButton) { UpperThresholdMoved(); };
    UDPoziomNizszy->OnArrowClick = [this](tk::UpDown&, tk::UpDownButton) { LowerThresholdMoved(); };
    // An accepted entry is already the up-down's position (it reads its edit);
    // only the other threshold may be pushed, so the typed text (leading
    // zeros and all) stays as it was typed.
    AttachNumericCheck(*EPoziomWyzszy, *UDPoziomWyzszy, savedText, [this](int upper) {
        // Typing 70 while the lower threshold is 60 leaves less than 15 between them, so the lower
        // one drops to 55 and the band becomes "56-69". Typing 90 pushes nothing and gives
        // "61-89".
        if (upper < UDPoziomNizszy->Position() + kThresholdGap) UDPoziomNizszy->SetPosition(upper - kThresholdGap);
        WriteThresholdBand(UDPoziomNizszy->Position(), upper);
    });
    AttachNumericCheck(*EPoziomNizszy, *UDPoziomNizszy, savedText, [this](int lower) {
        // The mirror case: typing 70 while the upper threshold is 80 raises the upper one to 85
        // and gives the band "71-84".
        if (lower > UDPoziomWyzszy->Position() - kThresholdGap) UDPoziomWyzszy->SetPosition(lower + kThresholdGap);
        WriteThresholdBand(lower, UDPoziomWyzszy->Position());
    });
}

// Writes the whole percentages strictly between the thresholds, so 60 and 80 give "61-79". Callers
// pass values at least kThresholdGap apart, which keeps the first number below the second; the
// lowest pair, 0 and 15, gives "1-14".
void CBasePanelCont::WriteThresholdBand(int lower, int upper)
{
    EPoziomAktualny->SetText(std::to_string(lower + 1) + "-" + std::to_string(upper - 1));
}

void CBasePanelCont::UpperThresholdMoved()
{
    const int upper = UDPoziomWyzszy->Position();
    // The lower threshold moves only when it is too close, and the moved one keeps its value.
    // Going down to 74 with the lower at 60 pulls the lower to 59; at 75 it stays.
    const int lower = std::min(UDPoziomNizszy->Position(), upper - kThresholdGap);
    UDPoziomWyzszy->SetPosition(upper);
    UDPoziomNizszy->SetPosition(lower);
    WriteThresholdBand(lower, upper);
}

void CBasePanelCont::LowerThresholdMoved()
{
    const int lower = UDPoziomNizszy->Position();
    // The upper threshold is pushed up only as far as the gap demands: a lower one of 66 moves an
    // upper one of 80 to 81, while 65 leaves it alone.
    const int upper = std::max(UDPoziomWyzszy->Position(), lower + kThresholdGap);
    UDPoziomWyzszy->SetPosition(upper);
    UDPoziomNizszy->SetPosition(lower);
    WriteThresholdBand(lower, upper);
}

void CBasePanelCont::BuildFeedback(tk::Control& container, tk::Component& owner, tk::TColor groupColour)
{
    const int width = 175;
    const int height = 86;
    feedbackGroup = MakeGroup(container, owner, groupColour, {420, 15, 420 + width, 15 + height},
                              "Inf. zwrotna o wykonaniu");
    tk::Panel& group = *feedbackGroup.panel;
    const int left = width / 8;
    const int right = left + width * 4 / 5;
    auto rect = [&](int top) { return tk::Rect{left, top, right, top + kCheckBoxHeight}; };
    // The fractions of the height put the boxes at 25, 43 and 60. Each is 17 high, so they follow
    // one another almost without a gap and end at 77 of 86; a fourth box would need a higher
    // group.
    CkInformacjaWzrokowa = MakeCheckBox(group, owner, groupColour, "CkInformacjaWzrokowa", "wzrokowa",
                                        rect(height * 6 / 20), true);
    CkInformacjaSluchowa = MakeCheckBox(group, owner, groupColour, "CkInformacjaSluchowa", Pl("słuchowa"),
                                        rect(height * 10 / 20), false);
    CkInformacjaZmianyPoziomu = MakeCheckBox(group, owner, groupColour, "CkInformacjaZmianyPoziomu", "zmiana poziomu",
                                             rect(height * 14 / 20), false);
}

void CBasePanelCont::BuildErrorInfo(tk::Control& container, tk::Component& owner, tk::TColor groupColour)
{
    const int width = 175;
    const int height = 62;
    // The top of 108 is fixed and relies on the feedback group, which starts at 15 and is 86 high,
    // ending at 101. If that group grows, this one has to move down.
    errorInfoGroup = MakeGroup(container, owner, groupColour, {420, 108, 420 + width, 108 + height},
                               Pl("Informacja o błędzie"));
    tk::Panel& group = *errorInfoGroup.panel;
    const int left = width / 8;
    auto make = [&](const std::string& name, const std::string& caption, int top) {
        auto* button = owner.Make<tk::RadioButton>();
        button->SetName(name);
        button->SetParent(&group);
        button->SetColor(groupColour);
        button->SetCaption(caption);
        button->SetBounds(left, top, width * 4 / 5, kCheckBoxHeight);
        button->SetTabStop(true);
        return button;
    };
    RBDetekcja = make("RBDetekcja", "detekcja", height * 7 / 20);
    RBAnaliza = make("RBAnaliza", "analiza", height * 13 / 20);
    // "detekcja" is the starting choice. No click handler is attached to either button, so this
    // panel leaves clearing the other one to the toolkit.
    RBDetekcja->SetChecked(true);
}

void CBasePanelCont::KeepOneDeviceTicked(tk::CheckBox& box)
{
    // The handler reads all four device boxes, so they must all exist before any of them can be
    // clicked. When the last ticked box is cleared, the test finds none ticked and ticks that same
    // box again, so it is the clicked device that stays in use. This takes over the box's OnClick;
    // another handler assigned later would drop the rule.
    box.OnClick = [this, &box](tk::Control&) {
        if (!CkKlawiatura->Checked() && !CkPanel->Checked() && !CkMysz->Checked() && !CkEkran->Checked()) {
            box.SetChecked(true);
        }
    };
}

void CBasePanelCont::BuildPeripherals(tk::Control& container, tk::Component& owner, tk::TColor groupColour)
{
    const int width = 175;
    const int height = 120;
    const int top = container.Height() - 135;
    peripheralsGroup = MakeGroup(container, owner, groupColour, {420, top, 420 + width, top + height},
                                 Pl("Urządzenia peryferyjne"));
    tk::Panel& group = *peripheralsGroup.panel;
    const int left = width / 8;
    const int right = left + width * 4 / 5;
    // With a height of 120 a step of k is 10 pixels, so the boxes stand at 30, 50, 70 and 90, and
    // the last one ends at 107.
    auto rect = [&](int k) { return tk::Rect{left, height * k / 12, right, height * k / 12 + kCheckBoxHeight}; };
    CkKlawiatura = MakeCheckBox(group, owner, groupColour, "CkKlawiatura", "klawiatura", rect(3), true);
    CkPanel = MakeCheckBox(group, owner, groupColour, "CkPanel", "panel", rect(5), false);
    CkMysz = MakeCheckBox(group, owner, groupColour, "CkMysz", "mysz", rect(7), true);
    CkEkran = MakeCheckBox(group, owner, groupColour, "CkEkran", "ekran dotykowy", rect(9), false);
    // The rule is attached only after the loop's four boxes have been created and given their
    // starting ticks, keyboard and mouse, so it already holds when the first click comes.
    for (tk::CheckBox* box : {CkKlawiatura, CkPanel, CkMysz, CkEkran}) {
        KeepOneDeviceTicked(*box);
    }
}

// Meant to be called once, after the container has its final size: the button row is computed from
// the container's bounds, and a second call would move the container by another 8 pixels and add
// two more buttons.
void CBasePanelCont::AddDialogButtons(tk::Control& container, tk::Form& form)
{
    // The dialog's border of 8 pixels: the toolkit's forms have no inner
    // border width, so the container moves in by it and the buttons and the
    // form's size follow from there.
    constexpr int kBorderWidth = 8;
    container.SetBounds(container.Left() + kBorderWidth, container.Top() + kBorderWidth, container.Width(),
                        container.Height());

    tk::Font buttonFont = form.GetFont();
    buttonFont.name = "MS Sans Serif";
    const int top = container.Top() + container.Height() + 8;

    applyButton = form.Make<tk::Button>();
    applyButton->SetParent(&form);
    applyButton->SetCaption("&Zastosuj");
    applyButton->SetFont(buttonFont);
    // The buttons are laid out from the right edge leftwards. For a container at 8 with a width of
    // 600 the apply button spans 528 to 608 and the cancel button, 8 pixels further left, 440 to
    // 520.
    applyButton->SetBounds(container.Left() + container.Width() - 80, top, 80, kButtonHeight);
    applyButton->SetModalResult(tk::mrOk);
    applyButton->SetDefault(true);
    applyButton->SetTabStop(true);

    cancelButton = form.Make<tk::Button>();
    cancelButton->SetParent(&form);
    cancelButton->SetCaption("&Anuluj");
    cancelButton->SetFont(buttonFont);
    cancelButton->SetBounds(applyButton->Left() - 80 - 8, top, 80, kButtonHeight);
    cancelButton->SetModalResult(tk::mrCancel);
    cancelButton->SetCancel(true);
    cancelButton->SetTabStop(true);

    form.SetBorderStyle(tk::BorderStyle::Dialog);
    form.SetPosition(tk::FormPosition::ScreenCenter);
    form.SetColor(tk::clBtnFace);
    // The form is fitted only now, when the moved container and both buttons are in place. The two
    // lines after it add the border at the right and at the bottom, matching the shift already
    // made at the left and the top.
    form.SizeToContents();
    form.SetClientWidth(form.ClientWidth() + kBorderWidth);
    form.SetClientHeight(form.ClientHeight() + kBorderWidth);
    // The container arrives as a plain control, so its kind is tested before the cast; the bevels
    // are set only on a real panel.
    if (container.Kind() == tk::ComponentKind::Panel) {
        auto& panel = static_cast<tk::Panel&>(container);
        panel.SetBevelInner(tk::Bevel::Lowered);
        panel.SetBevelOuter(tk::Bevel::None);
    }
}

// Renames the children but not the container itself. With the prefix "A", "EPoziom" becomes
// "AEPoziom", and the first two unnamed controls become "A0" and "A1". A second call on the same
// container adds the prefix again. The panel's pointer fields are unaffected by the new names.
void CBasePanelCont::PrefixControlNames(tk::Control& container, const std::string& prefix)
{
    for (tk::Control* child : container.Children()) {
        std::string name = child->Name();
        if (name.empty()) {
            // The counter is a member and is never reset here, so numbers go on through nested
            // panels and later calls, and two unnamed controls do not get the same number from one
            // panel object.
            name = std::to_string(renameCounter_);
            ++renameCounter_;
        }
        child->SetName(prefix + name);
        if (child->Kind() == tk::ComponentKind::Panel || child->Kind() == tk::ComponentKind::GroupBox) {
            PrefixControlNames(*child, prefix);
        }
    }
}
