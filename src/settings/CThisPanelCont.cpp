// This module's groups (hints, aids, exercise material, task options), the
// rules that tie them together, and the building of the whole panel.
#include "settings/CThisPanelCont.h"

#include "platform/PolishText.h"
#include "tarnilo/module.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/UpDown.h"

using platform::Pl;

namespace {

// Builds the settings panel and keeps its options consistent while the user clicks. BuildPanel
// makes the groups in a fixed order and hangs handlers on their controls; the handlers look the
// controls up through member pointers when they run, so one may refer to a group that is built
// later. Level mode and sets mode exclude each other, and the active mode decides, through
// UpdateAssociationOptions, whether the association hints are forced, free or locked. The
// write-back methods set controls without running that rule, so it has to be run after them.
CommonPanelFlags ModuleFlags()
{
    CommonPanelFlags flags;
    flags.hasPresentationRow = false;
    flags.hasMinTasksRow = false;
    flags.levelSwitchable = true;
    flags.trainingTimeSwitchable = false;
    flags.reactionTimeSwitchable = true;
    flags.correctionsSwitchable = false;
    flags.presentationSwitchable = true;
    return flags;
}

// The order is part of the rules: a name's position is the category index, and
// UpdateAssociationOptions counts from the end of this list. A name added among the first nine
// keeps those rules on the same entries, while one appended at the end shifts them by one.
const std::vector<std::string>& CategoryNames()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<std::string> names = {
        "Ludzie",
        "Owoce i warzywa",
        "Jedzenie",
        "Dom",
        "Klimat",
        "Rosliny i zwierzeta",
        "Ubrania",
        "Transport",
        "Przedmioty rozne",
        "Odmiana rzecz. (cz.1)",
        "Odmiana rzecz. (cz.2)",
        "Odmiana rzecz. (cz.3)",
        "Odmiana rzecz. (cz.4)",
        "Odmiana rzecz. (cz.5)",
        "Odmiana rzecz. (cz.6)",
        "Odmiana rzecz. (cz.7)",
        "Odmiana rzecz. (cz.8)",
        "Odmiana rzecz. (cz.9)",
        "Odmiana rzecz. (cz.10)",
        "Odmiana rzecz. (cz.11)",
        "Odmiana rzecz. (cz.12)",
        "Odmiana rzecz. (cz.13)",
        "Odmiana rzecz. (cz.14)",
        "Odmiana rzecz. (cz.15)",
        "Odmiana rzecz. (cz.16)",
        "Okreslenia (cz.1)",
        "Okreslenia (cz.2)",
    };
    return names;
}

}  // namespace

// ModuleFlags is a free function that touches no member, so it can run before the base class is
// constructed.
CThisPanelCont::CThisPanelCont(tk::Component& owner) : CBasePanelCont(owner, ModuleFlags()) {}

CThisPanelCont::~CThisPanelCont()
{
    // The rules refer to this panel's fields: destroy the controls first.
    DestroyOwned();
}

void CThisPanelCont::BuildPanel(tk::Control& container, tk::Component& owner, tk::TColor groupColour, tk::Form& form,
                                bool keepColour)
{
    if (!keepColour) {
        container.SetColor(tk::RGB(140, 169, 217));
    }
    // The cast below is unchecked, so the kind must be tested first; a container of another kind
    // keeps its border.
    if (container.Kind() == tk::ComponentKind::Panel) {
        static_cast<tk::Panel&>(container).SetBevelOuter(tk::Bevel::None);
    }
    settingsFontSize = ChooseFontSize();
    // This is a copy: the new name and size reach the container only through SetFont.
    tk::Font font = container.GetFont();
    font.name = "Arial";
    font.size = settingsFontSize;
    container.SetFont(font);

    BuildBasicSettings(container, owner, groupColour, -1, -1);
    // Levels are 1-based on the panel, whereas Poziom in the settings record is 0-based.
    UDPoziom->SetMin(1);
    UDPoziom->SetMax(tarnilo::kHighestLevel);
    UDPoziom->SetIncrement(1);
    UDCzasReakcji->SetMin(1);
    UDCzasReakcji->SetMax(5);
    UDCzasReakcji->SetIncrement(1);
    // The up-down and its edit are set to the same value here, so that number and text agree from
    // the start.
    UDCzasReakcji->SetPosition(1);
    ECzasReakcji->SetEnabled(true);
    ECzasReakcji->SetText("1");
    UDPoziom->OnArrowClick = [this](tk::UpDown&, tk::UpDownButton) { UpdateAssociationOptions(); };

    // The aids come before the hints although their handlers use CkLitera, which BuildHints
    // creates; that works because no handler needs it before the user clicks.
    BuildAids(container, owner, groupColour);
    BuildHints(container, owner, groupColour);
    BuildMaterial(container, owner, groupColour);
    BuildTaskOptions(container, owner, groupColour);

    CkPoziom->OnClick = [this](tk::Control&) { LevelModeRule(); };

    BuildThresholds(container, owner, groupColour);
    BuildFeedback(container, owner, groupColour);
    BuildErrorInfo(container, owner, groupColour);
    BuildPeripherals(container, owner, groupColour);

    // The two devices most patients use come back when all four are off.
    KeepOneDeviceTicked(*CkKlawiatura);
    KeepOneDeviceTicked(*CkMysz);

    // Has to follow the peripherals group: while CkMysz is still null the method returns without
    // doing anything. This call brings the association options in line with the starting level.
    UpdateAssociationOptions();
    UDLiczbaPoprawek->SetMin(0);
    PrefixControlNames(container, "Brevanto");
    AddDialogButtons(container, form);
}

void CThisPanelCont::BuildAids(tk::Control& container, tk::Component& owner, tk::TColor groupColour)
{
    // The group spans 105 to 225 vertically; the material group above it ends at 15 + 86 = 101,
    // which leaves a gap of 4.
    const int width = 185;
    const int height = 120;
    aidsGroup = MakeGroup(container, owner, groupColour, {225, 105, 225 + width, 105 + height}, "Pomoce");
    tk::Panel& group = *aidsGroup.panel;
    const int left = width / 12;
    auto rect = [&](int top, int boxWidth) { return tk::Rect{left, top, left + boxWidth, top + kCheckBoxHeight}; };

    CkBrakujaceLitery = MakeCheckBox(group, owner, groupColour, "CkBrakujaceLitery", Pl("brakujące litery"),
                                     rect(29, width * 3 / 5), false);
    EBrakujaceLitery = MakeEdit(group, owner, "EBrakujaceLitery", "50", width - 58, 25, 29, kCheckBoxHeight);
    UDBrakujaceLitery = MakeUpDown(group, owner, "UDBrakujaceLitery", *EBrakujaceLitery, width - 33, 10, 100, 50, 29,
                                   kCheckBoxHeight);
    // From the initial 50, ten steps of 5 lead to 100, the value at which the first-letter hint is
    // locked.
    UDBrakujaceLitery->SetIncrement(5);
    LProcentBrakujacych = MakeLabel(group, owner, groupColour, "", "%",
                                    UDBrakujaceLitery->Left() + UDBrakujaceLitery->Width() + 2, 29);
    CkLiteryNaEkranie = MakeCheckBox(group, owner, groupColour, "CkLiteryNaEkranie", "litery na ekranie",
                                     rect(52, width * 4 / 5), false);
    CkBrakujaceSamogloski = MakeCheckBox(group, owner, groupColour, "CkBrakujaceSamogloski", Pl("brakujące samogłoski"),
                                         rect(75, width * 4 / 5), false);
    CkRozsypankaLiterowa = MakeCheckBox(group, owner, groupColour, "CkRozsypankaLiterowa", "rozsypanka literowa",
                                        rect(98, width * 4 / 5), false);

    // The edit and up-down start enabled; the box's rule applies from its
    // first change.
    CkBrakujaceLitery->OnClick = [this](tk::Control&) {
        EBrakujaceLitery->SetEnabled(CkBrakujaceLitery->Checked());
        UDBrakujaceLitery->SetEnabled(CkBrakujaceLitery->Checked());
    };
    CkBrakujaceSamogloski->OnClick = [this](tk::Control&) {
        // Frees the missing-letters controls first, so that a lock from an earlier click does not
        // linger; the test below locks them again only when the value is 100 and this box is
        // ticked.
        CkBrakujaceLitery->SetEnabled(true);
        EBrakujaceLitery->SetEnabled(true);
        UDBrakujaceLitery->SetEnabled(true);
        if (AllLettersMissing() && CkBrakujaceSamogloski->Checked()) {
            CkBrakujaceLitery->SetEnabled(false);
            EBrakujaceLitery->SetEnabled(false);
            UDBrakujaceLitery->SetEnabled(false);
        }
        // Letters on screen, missing vowels and scrambled letters exclude one another: the handler
        // of each box clears the other two, whether the click ticked or unticked it.
        CkLiteryNaEkranie->SetChecked(false);
        CkRozsypankaLiterowa->SetChecked(false);
    };
    CkRozsypankaLiterowa->OnClick = [this](tk::Control&) {
        CkLiteryNaEkranie->SetChecked(false);
        CkBrakujaceSamogloski->SetChecked(false);
    };
    CkLiteryNaEkranie->OnClick = [this](tk::Control&) {
        CkBrakujaceSamogloski->SetChecked(false);
        CkRozsypankaLiterowa->SetChecked(false);
    };
    UDBrakujaceLitery->OnArrowClick = [this](tk::UpDown&, tk::UpDownButton) {
        // With 100 per cent of the letters missing, a first-letter hint would contradict the aid,
        // so it is cleared and locked; any lower value frees the box but does not tick it again.
        if (AllLettersMissing()) {
            CkLitera->SetChecked(false);
            CkLitera->SetEnabled(false);
            CkBrakujaceSamogloski->SetChecked(false);
        } else {
            CkLitera->SetEnabled(true);
        }
    };
    // Covers a value typed into the edit, which does not pass through the arrow handler above. The
    // saved text is a member because the check goes on working after this method has returned.
    AttachNumericCheck(*EBrakujaceLitery, *UDBrakujaceLitery, savedMissingText, [this](int value) {
        if (value == 100) {
            CkLitera->SetChecked(false);
            CkLitera->SetEnabled(false);
        } else {
            CkLitera->SetEnabled(true);
        }
    });
}

void CThisPanelCont::BuildHints(tk::Control& container, tk::Component& owner, tk::TColor groupColour)
{
    const int width = 200;
    const int height = 150;
    // Placed from the bottom edge: in a container 365 high the group runs from 200 to 350, 15
    // above the edge.
    const int top = container.Height() - 165;
    hintsGroup = MakeGroup(container, owner, groupColour, {15, top, 15 + width, top + height}, "Podpowiedzi");
    tk::Panel& group = *hintsGroup.panel;
    const int left = width / 8;
    auto rect = [&](int boxTop, int boxWidth) {
        return tk::Rect{left, boxTop, left + boxWidth, boxTop + kCheckBoxHeight};
    };

    CkLitera = MakeCheckBox(group, owner, groupColour, "CkLitera", "pierwsza litera", rect(28, width * 4 / 5), false);
    CkPierwszaSylaba = MakeCheckBox(group, owner, groupColour, "CkPierwszaSylaba", "pierwsza sylaba",
                                    rect(50, width * 3 / 5), false);
    CkSkojarzenie = MakeCheckBox(group, owner, groupColour, "CkSkojarzenie", "skojarzenie", rect(72, width * 4 / 5),
                                 false);
    CkPrezentacjaSluchowaSkojarzenia = MakeCheckBox(group, owner, groupColour, "CkPrezentacjaSluchowaSkojarzenia",
                                                    Pl("prezentacja słuchowa"), rect(94, width * 4 / 5), true);
    const int labelTop = CkPrezentacjaSluchowaSkojarzenia->Top() + CkPrezentacjaSluchowaSkojarzenia->Height() + 5;
    LSkojarzenia = MakeLabel(group, owner, groupColour, "LSkojarzenia", "skojarzenia", 42, labelTop);
    CBLiczbaPowtorzen = MakeList(group, owner, "CBLiczbaPowtorzen", {"1", "2", "3", "4", "5"},
                                 {125, labelTop - 3, 125 + 40, labelTop - 3 + kListHeight});
    // Typed until the form is shown: the host may set its text, which the
    // show handler then maps to an item.
    CBLiczbaPowtorzen->SetStyle(tk::ComboStyle::DropDown);
    // Starts with no item chosen. When the form is shown, a text other than 1, 3, 4 or 5 ends up
    // as item 1, the entry "2".
    CBLiczbaPowtorzen->SetItemIndex(-1);

    CkLitera->OnClick = [this](tk::Control&) {
        // Must come before the test below: at 100 per cent the tick is taken back first, so a
        // refused first letter does not clear the first syllable.
        if (AllLettersMissing()) {
            CkLitera->SetChecked(false);
            CkLitera->SetEnabled(false);
        }
        if (CkLitera->Checked()) {
            CkPierwszaSylaba->SetChecked(false);
        }
    };
    // First letter and first syllable exclude each other, but both may be off.
    CkPierwszaSylaba->OnClick = [this](tk::Control&) {
        if (CkPierwszaSylaba->Checked()) {
            CkLitera->SetChecked(false);
        }
    };
    CkSkojarzenie->OnClick = [this](tk::Control&) { AssociationRule(); };
    CkPrezentacjaSluchowaSkojarzenia->OnClick = [this](tk::Control&) {
        CBLiczbaPowtorzen->SetEnabled(CkPrezentacjaSluchowaSkojarzenia->Checked());
    };
    // Applies the rule once by hand, since no click has happened yet: CkSkojarzenie starts
    // unticked, so the spoken option is cleared and disabled.
    AssociationRule();
}

void CThisPanelCont::BuildMaterial(tk::Control& container, tk::Component& owner, tk::TColor groupColour)
{
    const int width = 185;
    const int height = 86;
    materialGroup = MakeGroup(container, owner, groupColour, {225, 15, 225 + width, 15 + height},
                              Pl("Materiał ćwiczeniowy"));
    tk::Panel& group = *materialGroup.panel;
    CkZestawy = MakeCheckBox(group, owner, groupColour, "CkZestawy", "Zestawy",
                             {12, 26, 12 + width * 4 / 5, 26 + kCheckBoxHeight}, false);
    CBKategoria = MakeList(group, owner, "CBKategoria", CategoryNames(), {30, 50, 30 + 145, 50 + kListHeight});
    CBKategoria->SetStyle(tk::ComboStyle::DropDownList);
    // The first category is chosen before OnChange is attached, so this does not run
    // UpdateAssociationOptions on a half-built panel.
    CBKategoria->SetItemIndex(0);

    CkZestawy->OnClick = [this](tk::Control&) { SetsModeRule(); };
    CBKategoria->OnChange = [this](tk::Control&) { UpdateAssociationOptions(); };
    // Sets the starting state, level mode, as CkZestawy is unticked. The rule uses UDPoziom,
    // EPoziom and CkPoziom, so BuildBasicSettings must have run before this method.
    SetsModeRule();
}

void CThisPanelCont::BuildTaskOptions(tk::Control& container, tk::Component& owner, tk::TColor groupColour)
{
    const int width = 175;
    const int height = 50;
    taskOptionsGroup = MakeGroup(container, owner, groupColour, {420, 175, 420 + width, 175 + height}, "Opcje zadania");
    // The width is multiplied before it is divided: 175 * 40 / 50 gives 140, while 40 / 50 on its
    // own would be 0 in integers.
    CkCofanie = MakeCheckBox(*taskOptionsGroup.panel, owner, groupColour, "CkCofanie", Pl("płynne kasowanie"),
                             {width / 11, 25, width / 11 + width * 40 / 50, 25 + kCheckBoxHeight}, false);
}

// Reads the edit's text rather than the up-down's position. The digit test comes first, so that
// DigitValue is given only a string of digits.
bool CThisPanelCont::AllLettersMissing() const
{
    const std::string& text = EBrakujaceLitery->Text();
    return IsDigitString(text) && DigitValue(text) == 100;
}

// Makes the spoken presentation depend on the association: unticking CkSkojarzenie clears and
// disables it, while ticking enables it without ticking it.
void CThisPanelCont::AssociationRule()
{
    const bool on = CkSkojarzenie->Checked();
    CkPrezentacjaSluchowaSkojarzenia->SetEnabled(on);
    LSkojarzenia->SetEnabled(on);
    CBLiczbaPowtorzen->SetEnabled(CkPrezentacjaSluchowaSkojarzenia->Checked());
    if (!on) {
        CkPrezentacjaSluchowaSkojarzenia->SetChecked(false);
    }
}

// Sets mode hands the choice of material to the category list and locks the level controls;
// CkPoziom is kept as the opposite of CkZestawy.
void CThisPanelCont::SetsModeRule()
{
    const bool sets = CkZestawy->Checked();
    CBKategoria->SetEnabled(sets);
    UDPoziom->SetEnabled(!sets);
    EPoziom->SetEnabled(!sets);
    CkPoziom->SetChecked(!sets);
}

// The counterpart of SetsModeRule, started from CkPoziom. The options are worked out last because
// they depend on which of the two modes is now ticked.
void CThisPanelCont::LevelModeRule()
{
    CkZestawy->SetChecked(!CkPoziom->Checked());
    CBKategoria->SetEnabled(CkZestawy->Checked());
    UpdateAssociationOptions();
}

void CThisPanelCont::UpdateAssociationOptions()
{
    // The level arrows get their handler before the other groups exist, so a call during building
    // must end here instead of using a null control.
    if (UDPoziom == nullptr || CBKategoria == nullptr || CkSkojarzenie == nullptr || CkMysz == nullptr) {
        return;
    }
    const int level = UDPoziom->Position();
    const int top = UDPoziom->Max();
    const int index = CBKategoria->ItemIndex();
    const int count = static_cast<int>(CBKategoria->Items().size());
    const bool levelMode = CkPoziom->Checked();
    const bool setsMode = CkZestawy->Checked();

    // Lifts a lock left by an earlier level or category; the last test below sets it again where
    // it still applies.
    CkPrezentacjaSluchowaSkojarzenia->SetEnabled(true);

    // Counted from the top of the range: of the 43 levels, level 20 and up
    // (top - 24) always show the association and the top four (top - 4)
    // have no spoken one; the screen holds the same level rule 0-based.
    if ((levelMode && level > top - 24) || (setsMode && index >= count - 18)) {
        // In sets mode the limit is 27 - 18 = 9, so the forced tick begins at "Odmiana rzecz.
        // (cz.1)" and the nine categories before it leave the choice open.
        CkSkojarzenie->SetChecked(true);
        CkSkojarzenie->SetEnabled(false);
        LSkojarzenia->SetEnabled(true);
    } else if ((levelMode && level <= top - 24) || (setsMode && index < count - 18)) {
        // Only the lock is removed; a tick that was forced before stays until the user clears it.
        CkSkojarzenie->SetEnabled(true);
        LSkojarzenia->SetEnabled(true);
    }

    if ((levelMode && top - 4 < level && level <= top) || (setsMode && index == count - 1)) {
        // Runs after the branches above because it overrides the label they enabled. In sets mode
        // it applies only to the last category, index 26, "Okreslenia (cz.2)".
        CkPrezentacjaSluchowaSkojarzenia->SetChecked(false);
        CkPrezentacjaSluchowaSkojarzenia->SetEnabled(false);
        LSkojarzenia->SetEnabled(false);
    }

    // The mouse comes back on with every change of level, category or mode:
    // the speaker and the bar's buttons answer only to the mouse.
    CkMysz->SetChecked(true);
}

// Takes the 0-based index unchanged: 0 selects "Ludzie".
void CThisPanelCont::ShowCategory(int32_t kategoria)
{
    CBKategoria->SetItemIndex(kategoria);
}

// Expects the 1-based number, so a Poziom of 19 is shown as 20. The position is set along with the
// text because UpdateAssociationOptions reads the position.
void CThisPanelCont::ShowLevel(int32_t levelNumber)
{
    EPoziom->SetText(std::to_string(levelNumber));
    UDPoziom->SetPosition(levelNumber);
}

// Expects a list index counted from 0, not the 1 to 3 of Szybkosc.
void CThisPanelCont::ShowPace(int32_t paceIndex)
{
    CBSzybkosc->SetItemIndex(paceIndex);
}

// Reports the tick alone, so an association that is forced and locked also counts as chosen.
bool CThisPanelCont::AssociationChecked() const
{
    return CkSkojarzenie->Checked();
}

bool CThisPanelCont::SpokenAssociationChecked() const
{
    return CkPrezentacjaSluchowaSkojarzenia->Checked();
}
