// Finding, reading and setting settings controls as a user.
#include "module/ControlDriver.h"

#include <algorithm>

#include "common/NumberText.h"
#include "platform/Cp1250.h"
#include "toolkit/Application.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/RadioButton.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/UpDown.h"
#include "toolkit/VirtualKeys.h"

namespace host {

namespace {

// Put before a name that lacks it when FindControl finds no control by the name as given.
constexpr const char* kModulePrefix = "Brevanto";

// Depth first, the root before its children: when two controls share a name, the first one met in
// child order wins.
tk::Control* FindExact(tk::Control& root, const std::string& name)
{
    if (root.Name() == name) {
        return &root;
    }
    for (tk::Control* child : root.Children()) {
        if (tk::Control* found = FindExact(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// One whole key press, down and up, sent through the form rather than to a control, so the focus
// must be set before this is called.
void Key(tk::Form& form, uint16_t key)
{
    tk::KeyEvent down{key, 0, false};
    form.RouteKeyDown(down);
    tk::KeyEvent up{key, 0, false};
    form.RouteKeyUp(up);
}

// Hands the outcome back so that a caller can refuse in one return statement; `why` may be null
// when the reason is not wanted.
SetOutcome Fail(SetOutcome outcome, std::string* why, const std::string& text)
{
    if (why != nullptr) {
        *why = text;
    }
    return outcome;
}

// Types the value through the form's own key and text routes, then reads the edit back to learn
// whether the panel kept it.
SetOutcome SetEdit(tk::Edit& edit, const std::string& value, std::string* why)
{
    tk::Form* form = edit.ParentForm();
    if (form == nullptr || edit.ReadOnly()) {
        return Fail(SetOutcome::Unreachable, why, "no one can type into it");
    }
    // Focus, replace the whole text as typing does, and leave with Tab so
    // that the panel's check on leaving runs.
    form->SetActiveControl(&edit);
    // Without this check the keys below would go to whatever else has the focus and change the
    // wrong control.
    if (form->ActiveControl() != &edit) {
        return Fail(SetOutcome::Unreachable, why, "it does not take the focus");
    }
    // Backspace on the full selection empties the edit, so for an empty value nothing more has to
    // be typed.
    edit.SelectAll();
    Key(*form, tk::VK_BACK);
    if (!value.empty()) {
        form->RouteText(tk::TextEvent{value});
    }
    Key(*form, tk::VK_TAB);
    if (form->ActiveControl() == &edit) {
        // The check on leaving put the focus back: the entry was refused.
        form->SetActiveControl(nullptr);
    }
    // Leaving the edit is not proof enough: a check on leaving may have rewritten the text. If
    // "99" was typed and the edit now reads "43", the value counts as refused.
    return ControlValue(edit) == value ? SetOutcome::Done : Fail(SetOutcome::BadValue, why, "the entry was refused");
}

SetOutcome SetUpDown(tk::UpDown& spin, const std::string& value, std::string* why)
{
    const auto target = ParseWhole(value);
    if (!target) {
        return Fail(SetOutcome::BadValue, why, "not a whole number");
    }
    // Tested before the first click, so a target outside the limits leaves the position as it was.
    if (*target < spin.Min() || *target > spin.Max()) {
        return Fail(SetOutcome::BadValue, why, "the arrows do not reach it");
    }
    // One arrow click at a time, as a user does, until the position is
    // reached; a click that moves nothing means the value is out of reach.
    while (spin.Position() != *target) {
        const int before = spin.Position();
        spin.ClickButton(*target > before ? tk::UpDownButton::Up : tk::UpDownButton::Down);
        const int after = spin.Position();
        // The step may jump over the target: from 4 in steps of 3 towards 6, a click lands on 7,
        // which is on the other side. Without this test the loop could click up and down for ever.
        const bool passed = after != *target && (before < *target) != (after < *target);
        if (after == before || passed) {
            return Fail(SetOutcome::BadValue, why, "the arrows do not reach it");
        }
    }
    return SetOutcome::Done;
}

/// The item a recorded list value names: its text decides first (the list
/// "2", "3", "4" holds numbers as texts), then its text in another letter
/// case; a number is a position only when no item has that text. -1 when
/// none.
int ListItemOf(const tk::ComboBox& list, const std::string& value)
{
    const auto& items = list.Items();
    int index = -1;
    // The loop ends at the first match, so among equal items the earliest is taken; the later
    // searches run only while nothing has been found.
    for (size_t i = 0; i < items.size() && index < 0; ++i) {
        if (items[i] == value) index = static_cast<int>(i);
    }
    const std::string lower = platform::LowerCaseCp1250(value);
    for (size_t i = 0; i < items.size() && index < 0; ++i) {
        if (platform::LowerCaseCp1250(items[i]) == lower) index = static_cast<int>(i);
    }
    // With the items "2", "3", "4", the value "3" is found by its text at position 1. "1" matches
    // no text and so is taken as position 1, which is also the item "3"; "7" is neither and gives
    // -1.
    if (const auto number = ParseWhole(value);
        index < 0 && number && *number >= 0 && *number < static_cast<int>(items.size())) {
        index = *number;
    }
    return index;
}

SetOutcome SetComboBox(tk::ComboBox& list, const std::string& value, std::string* why)
{
    const int index = ListItemOf(list, value);
    if (index < 0) {
        return Fail(SetOutcome::BadValue, why, "no such item");
    }
    // The item may be chosen already although the texts differ, as when the value is a position or
    // in another letter case; choosing it again is left out.
    if (list.ItemIndex() != index) {
        list.Choose(index);
    }
    // Not read back through ControlValue, which gives the item's text and would not equal a value
    // given as a position.
    return SetOutcome::Done;
}

/// Visible itself and every parent up to its form: whether the form itself
/// is on the screen yet does not matter to what a user can reach on it.
bool VisibleOnForm(const tk::Control& control)
{
    for (const tk::Control* c = &control; c != nullptr && c->Kind() != tk::ComponentKind::Form; c = c->Parent()) {
        if (!c->Visible()) {
            return false;
        }
    }
    return true;
}

/// The up-down that keeps this edit's number, if any.
const tk::UpDown* UpDownOf(const tk::Edit& edit)
{
    const tk::Control* parent = edit.Parent();
    if (parent == nullptr) return nullptr;
    // The link is held by the up-down, not by the edit, so the edit's siblings are searched for
    // one that names it as its associate.
    for (const tk::Control* sibling : parent->Children()) {
        if (sibling->Kind() == tk::ComponentKind::UpDown &&
            static_cast<const tk::UpDown*>(sibling)->Associate() == &edit) {
            return static_cast<const tk::UpDown*>(sibling);
        }
    }
    return nullptr;
}

/// NotSettable for a control without a value, Done for one that has the
/// value already; nothing when it is to be set.
std::optional<SetOutcome> BeforeSetting(const tk::Control& control, const std::string& value, std::string* why)
{
    const auto current = ControlValue(control);
    if (!current) {
        return Fail(SetOutcome::NotSettable, why, std::string("a ") + tk::KindName(control.Kind()) + " has no value");
    }
    if (*current == value) {
        return SetOutcome::Done;
    }
    return std::nullopt;
}

// The limits may stand either way round: a Min of 10 with a Max of 1 takes 1 to 10.
bool InRange(const tk::UpDown& spin, int value)
{
    return value >= std::min(spin.Min(), spin.Max()) && value <= std::max(spin.Min(), spin.Max());
}

}  // namespace

tk::Control* FindControl(tk::Control& root, const std::string& name)
{
    // An empty name would otherwise match the first control that has no name.
    if (name.empty()) {
        return nullptr;
    }
    if (tk::Control* found = FindExact(root, name)) {
        return found;
    }
    // The name as given always wins. The second search is only for a name without the prefix, so
    // that "Level" can find "BrevantoLevel" and a full name is not prefixed twice.
    if (name.rfind(kModulePrefix, 0) != 0) {
        return FindExact(root, kModulePrefix + name);
    }
    return nullptr;
}

// The text form of a control's value, which both setters use to see whether there is anything to
// do and, for most kinds, whether the change took. Kinds that give nothing here are reported as
// NotSettable.
std::optional<std::string> ControlValue(const tk::Control& c)
{
    switch (c.Kind()) {
    case tk::ComponentKind::Edit: return c.Text();
    case tk::ComponentKind::UpDown: return std::to_string(static_cast<const tk::UpDown&>(c).Position());
    case tk::ComponentKind::ComboBox: return c.Text();
    case tk::ComponentKind::CheckBox: return static_cast<const tk::CheckBox&>(c).Checked() ? "1" : "0";
    case tk::ComponentKind::RadioButton: return static_cast<const tk::RadioButton&>(c).Checked() ? "1" : "0";
    case tk::ComponentKind::RadioGroup: return std::to_string(static_cast<const tk::RadioGroup&>(c).ItemIndex());
    default: return std::nullopt;
    }
}

// Changes a control only in ways open to a user, by clicks, keys and list choices, and refuses
// what a user could not reach. SetState is the direct way.
SetOutcome SetAsUser(tk::Control& control, const std::string& value, std::string* why)
{
    // Comes before the check for hidden or disabled controls, so one that cannot be reached but
    // already holds the value still counts as done.
    if (const auto outcome = BeforeSetting(control, value, why)) {
        return *outcome;
    }
    if (!VisibleOnForm(control) || !control.EnabledInTree()) {
        return Fail(SetOutcome::Unreachable, why, "hidden or disabled: no one can change it");
    }
    switch (control.Kind()) {
    case tk::ComponentKind::CheckBox:
        // A click only flips the box. The value is known to differ from the present state, so once
        // it is 0 or 1, a single click gives the right one.
        if (value != "0" && value != "1") {
            return Fail(SetOutcome::BadValue, why, "a check box takes 0 or 1");
        }
        control.Click();
        break;
    case tk::ComponentKind::RadioButton:
        // A button that is off has already answered "0" with Done, so "0" here asks to clear one
        // that is on, which a click on it cannot do.
        if (value != "1") {
            return Fail(SetOutcome::BadValue, why, "a radio button is cleared by choosing another one");
        }
        control.Click();
        break;
    case tk::ComponentKind::RadioGroup: {
        auto& group = static_cast<tk::RadioGroup&>(control);
        const auto index = ParseWhole(value);
        // Text that is no whole number gives no button and is refused like a missing item. A
        // single disabled button in an enabled group is refused as well.
        tk::RadioButton* button = index ? group.Button(*index) : nullptr;
        if (button == nullptr || !button->EnabledInTree()) {
            return Fail(SetOutcome::BadValue, why, "no such item");
        }
        button->Click();
        break;
    }
    // The edit, the up-down and the list return their own outcome; the clicked kinds go on to the
    // shared check at the end.
    case tk::ComponentKind::Edit: return SetEdit(static_cast<tk::Edit&>(control), value, why);
    case tk::ComponentKind::UpDown: return SetUpDown(static_cast<tk::UpDown&>(control), value, why);
    case tk::ComponentKind::ComboBox: return SetComboBox(static_cast<tk::ComboBox&>(control), value, why);
    default: break;
    }
    // What the panel does on a click may undo or change it, so the outcome rests on the value the
    // control now holds.
    return ControlValue(control) == value ? SetOutcome::Done
                                          : Fail(SetOutcome::BadValue, why, "the control did not take the value");
}

// Puts a value in directly, without asking whether the control is visible or enabled. An up-down
// goes to its position in one step, and an edit takes its text without focus or keys.
SetOutcome SetState(tk::Control& control, const std::string& value, std::string* why)
{
    if (const auto outcome = BeforeSetting(control, value, why)) {
        return *outcome;
    }
    switch (control.Kind()) {
    case tk::ComponentKind::CheckBox:
    case tk::ComponentKind::RadioButton:
        // Unlike in SetAsUser, a radio button may be cleared here with "0", since no click is
        // needed.
        if (value != "0" && value != "1") {
            return Fail(SetOutcome::BadValue, why, "it takes 0 or 1");
        }
        if (control.Kind() == tk::ComponentKind::CheckBox) {
            static_cast<tk::CheckBox&>(control).SetChecked(value == "1");
        } else {
            static_cast<tk::RadioButton&>(control).SetChecked(value == "1");
        }
        break;
    case tk::ComponentKind::RadioGroup: {
        auto& group = static_cast<tk::RadioGroup&>(control);
        const auto index = ParseWhole(value);
        // -1 stands for no button chosen and is let through; any other number must belong to an
        // existing button.
        if (!index || (*index != -1 && group.Button(*index) == nullptr)) {
            return Fail(SetOutcome::BadValue, why, "no such item");
        }
        group.SetItemIndex(*index);
        break;
    }
    case tk::ComponentKind::Edit: {
        auto& edit = static_cast<tk::Edit&>(control);
        // An edit tied to an up-down has to hold a number within its limits: with 1 to 43, both
        // "abc" and "50" are refused before the text is changed. An edit without one takes any
        // text.
        if (const tk::UpDown* spin = UpDownOf(edit)) {
            const auto number = ParseWhole(value);
            if (!number || !InRange(*spin, *number)) {
                return Fail(SetOutcome::BadValue, why, "not a number its up-down can hold");
            }
        }
        edit.SetText(value);
        break;
    }
    case tk::ComponentKind::UpDown: {
        auto& spin = static_cast<tk::UpDown&>(control);
        const auto number = ParseWhole(value);
        // Refused before SetPosition is called, so the position stays as it was on bad input.
        if (!number || !InRange(spin, *number)) {
            return Fail(SetOutcome::BadValue, why, "not a number it can hold");
        }
        spin.SetPosition(*number);
        break;
    }
    case tk::ComponentKind::ComboBox: {
        auto& list = static_cast<tk::ComboBox&>(control);
        // Handled before the item search, so an empty value clears the choice instead of being
        // looked up. It then goes through the check at the end, which expects the list to read
        // back as empty.
        if (value.empty()) {
            list.SetItemIndex(-1);  // no item chosen
            break;
        }
        const int index = ListItemOf(list, value);
        if (index < 0) {
            return Fail(SetOutcome::BadValue, why, "no such item");
        }
        // The list's own notice of a new item, so that what follows it on
        // the panel follows it here too.
        if (list.ItemIndex() != index) list.Choose(index);
        // Returns here because the check below compares texts: a value given as a position, or in
        // another letter case, would fail it although the right item is chosen.
        return SetOutcome::Done;
    }
    default: break;
    }
    return ControlValue(control) == value ? SetOutcome::Done
                                          : Fail(SetOutcome::BadValue, why, "the control did not take the value");
}

}  // namespace host
