// The settings panel shared by every exercise module: a form whose five common
// groups (basic settings, level thresholds, feedback, error information, input
// devices) are built in code, with the check that keeps numeric entries valid
// and the small rules that tie the controls together. The module's own panel
// derives from it and adds its groups.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "toolkit/Form.h"
#include "toolkit/Types.h"

namespace tk {
class Button;
class CheckBox;
class ComboBox;
class Control;
class Edit;
class Label;
class Panel;
class RadioButton;
class Shape;
class UpDown;
}  // namespace tk

/// What the derived panel asks of the common groups. `hasInfoRow` is always
/// set by the constructor of CBasePanelCont, whatever is passed.
struct CommonPanelFlags {
    bool hasPresentationRow = false;
    bool hasMinTasksRow = false;
    bool hasInfoRow = true;
    bool levelSwitchable = true;
    bool trainingTimeSwitchable = true;
    bool reactionTimeSwitchable = true;
    bool correctionsSwitchable = true;
    bool presentationSwitchable = true;
};

class CBasePanelCont : public tk::Form {
public:
    /// One group of the panel: a borderless sub-panel filled by a shape, with
    /// its bold title centred at the top.
    struct Group {
        tk::Panel* panel = nullptr;
        tk::Shape* background = nullptr;
        tk::Label* title = nullptr;
    };

    /// Stores the flags and creates no controls.
    CBasePanelCont(tk::Component& owner, const CommonPanelFlags& flags);
    ~CBasePanelCont() override;

    /// The groups. Each is placed inside `container`, its controls owned by
    /// `owner`. Height and row height of the basic group are computed when -1.
    void BuildBasicSettings(tk::Control& container, tk::Component& owner, tk::TColor groupColour, int height = -1,
                            int rowHeight = -1);
    void BuildThresholds(tk::Control& container, tk::Component& owner, tk::TColor groupColour);
    void BuildFeedback(tk::Control& container, tk::Component& owner, tk::TColor groupColour);
    void BuildErrorInfo(tk::Control& container, tk::Component& owner, tk::TColor groupColour);
    void BuildPeripherals(tk::Control& container, tk::Component& owner, tk::TColor groupColour);

    /// 7 when the screen has more than 96 pixels per inch, else 9.
    int ChooseFontSize() const;
    /// The apply and cancel buttons under the container, on `form`, which
    /// becomes a fixed dialog sized to its contents.
    void AddDialogButtons(tk::Control& container, tk::Form& form);
    /// Puts `prefix` before the name of every control under the container
    /// (numbering the unnamed ones), entering plain panels and group boxes.
    void PrefixControlNames(tk::Control& container, const std::string& prefix);

    /// The two error boxes of a rejected numeric entry.
    void ShowInvalidValue(const std::string& text);
    void ShowOutOfRange(const std::string& text, int min, int max);

    const CommonPanelFlags& Flags() const { return flags_; }
    int SettingsFontSize() const { return settingsFontSize; }

    // Controls of the common groups; null until their group is built (and for
    // rows the flags leave out). Named as the controls are.
    Group basicGroup, thresholdGroup, feedbackGroup, errorInfoGroup, peripheralsGroup;

    tk::CheckBox* CkPoziom = nullptr;
    tk::Label* LPoziom = nullptr;
    tk::Edit* EPoziom = nullptr;
    tk::UpDown* UDPoziom = nullptr;
    tk::CheckBox* CkCzasTreningu = nullptr;
    tk::Label* LCzasTreningu = nullptr;
    tk::Edit* ECzasTreningu = nullptr;
    tk::UpDown* UDCzasTreningu = nullptr;
    tk::CheckBox* CkCzasReakcji = nullptr;
    tk::Label* LCzasReakcji = nullptr;
    tk::Edit* ECzasReakcji = nullptr;
    tk::UpDown* UDCzasReakcji = nullptr;
    tk::CheckBox* CkLiczbaPoprawek = nullptr;
    tk::Label* LLiczbaPoprawek = nullptr;
    tk::Edit* ELiczbaPoprawek = nullptr;
    tk::UpDown* UDLiczbaPoprawek = nullptr;
    tk::Label* LMinLiczbaZadan = nullptr;
    tk::Edit* EMinLiczbaZadan = nullptr;
    tk::UpDown* UDMinLiczbaZadan = nullptr;
    tk::CheckBox* CkLiczbaPowtPrez = nullptr;
    tk::Label* LLiczbaPowtPrez = nullptr;
    tk::Edit* ELiczbaPowtPrez = nullptr;
    tk::UpDown* UDLiczbaPowtPrez = nullptr;
    tk::Label* LInfoPanel = nullptr;
    tk::ComboBox* CBInfoPanel = nullptr;
    tk::Label* LSzybkosc = nullptr;
    tk::ComboBox* CBSzybkosc = nullptr;

    tk::Label* LPoziomWyzszy = nullptr;
    tk::Label* LPoziomNizszy = nullptr;
    tk::Label* LPoziomAktualny = nullptr;
    tk::Label* LProcentWyzszy = nullptr;
    tk::Label* LProcentNizszy = nullptr;
    tk::Label* LProcentAktualny = nullptr;
    tk::Edit* EPoziomWyzszy = nullptr;
    tk::UpDown* UDPoziomWyzszy = nullptr;
    tk::Edit* EPoziomNizszy = nullptr;
    tk::UpDown* UDPoziomNizszy = nullptr;
    tk::Edit* EPoziomAktualny = nullptr;

    tk::CheckBox* CkInformacjaWzrokowa = nullptr;
    tk::CheckBox* CkInformacjaSluchowa = nullptr;
    tk::CheckBox* CkInformacjaZmianyPoziomu = nullptr;

    tk::RadioButton* RBDetekcja = nullptr;
    tk::RadioButton* RBAnaliza = nullptr;

    tk::CheckBox* CkKlawiatura = nullptr;
    tk::CheckBox* CkPanel = nullptr;
    tk::CheckBox* CkMysz = nullptr;
    tk::CheckBox* CkEkran = nullptr;

    tk::Button* applyButton = nullptr;
    tk::Button* cancelButton = nullptr;

protected:
    /// Heights the layout rules assume for a check box row and a list.
    static constexpr int kCheckBoxHeight = 17;
    static constexpr int kListHeight = 24;
    /// The fewest per cent between the lower and the upper threshold.
    static constexpr int kThresholdGap = 15;

    /// Every control of the list gets the hint, shown on hovering.
    static void SetHints(std::initializer_list<tk::Control*> controls, const std::string& hint);

    /// A group panel at the given place inside the container.
    Group MakeGroup(tk::Control& container, tk::Component& owner, tk::TColor groupColour, tk::Rect bounds,
                    const std::string& title);
    /// A check box with the group's background.
    tk::CheckBox* MakeCheckBox(tk::Control& parent, tk::Component& owner, tk::TColor groupColour,
                               const std::string& name, const std::string& caption, tk::Rect bounds, bool checked);
    tk::Label* MakeLabel(tk::Control& parent, tk::Component& owner, tk::TColor groupColour, const std::string& name,
                         const std::string& caption, int left, int top);
    /// An edit with its up-down beside it; the edit is centred vertically on
    /// `rowTop`/`rowHeight` (the row's check box or label).
    tk::Edit* MakeEdit(tk::Control& parent, tk::Component& owner, const std::string& name, const std::string& text,
                       int left, int width, int rowTop, int rowHeight);
    tk::UpDown* MakeUpDown(tk::Control& parent, tk::Component& owner, const std::string& name, tk::Edit& edit, int left,
                           int min, int max, int position, int rowTop, int rowHeight);
    tk::ComboBox* MakeList(tk::Control& parent, tk::Component& owner, const std::string& name,
                           const std::vector<std::string>& items, tk::Rect bounds);

    /// The numeric-entry check: on gaining focus the trimmed text goes into
    /// `saved`; on leaving, the trimmed text is checked against the digits and
    /// the range of `upDown`, a rejected one is restored from `saved`, and an
    /// accepted value is handed to `accepted` (when given).
    void AttachNumericCheck(tk::Edit& edit, tk::UpDown& upDown, std::string& saved,
                            std::function<void(int value)> accepted = {});

    /// Ticks `box` again when none of the four device boxes is ticked.
    void KeepOneDeviceTicked(tk::CheckBox& box);

    /// A text of the digits 0 to 9 only, at least one.
    static bool IsDigitString(const std::string& text);
    /// The value of such a text (INT_MAX when too long for an int).
    static int DigitValue(const std::string& digits);

    /// Threshold rules, for an arrow click and an accepted entry alike: the
    /// other threshold gives way to keep kThresholdGap; the band is rewritten.
    void UpperThresholdMoved();
    void LowerThresholdMoved();
    void WriteThresholdBand(int lower, int upper);

    std::string savedText;
    int settingsFontSize = 9;

private:
    /// The row of a check box (or its stand-in label) with edit and up-down.
    struct RowControls {
        tk::CheckBox*& check;
        tk::Label*& label;
        tk::Edit*& edit;
        tk::UpDown*& upDown;
    };
    void BuildSwitchableRow(tk::Control& parent, tk::Component& owner, tk::TColor groupColour, RowControls row,
                            const std::string& baseName, const std::string& caption, bool switchable, bool ticked,
                            int min, int max, int position, const std::string& hint, int rowTop, int groupWidth);

    CommonPanelFlags flags_;
    int renameCounter_ = 0;
};
