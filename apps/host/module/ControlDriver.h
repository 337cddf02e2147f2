// Settings controls driven as a user would drive them: found by name, their
// value read as the control-state list records it, and set only through what
// a user can do (a click, typing into an edit and leaving it, an arrow of an
// up-down, an item of a list). Texts here are CP1250.
#pragma once

#include <optional>
#include <string>

namespace tk {
class Application;
class Control;
}  // namespace tk

namespace host {

/// The control named `name` under `root` at any depth; a name without the
/// module prefix "Brevanto" is tried with it too. Null when there is none.
tk::Control* FindControl(tk::Control& root, const std::string& name);

/// The value the control-state list records for a control of a recorded
/// kind (edit, up-down, drop-down list, check box, radio button, radio
/// group); nothing for other kinds.
std::optional<std::string> ControlValue(const tk::Control& control);

enum class SetOutcome {
    Done,         // the control now has the value (or already had it)
    NotSettable,  // not a control that records a value
    Unreachable,  // hidden or disabled: no user can change it now
    BadValue,     // the value is not one the control can take
};

/// Sets the control to `value` as a user would. `why` receives a short
/// reason for every outcome but Done.
SetOutcome SetAsUser(tk::Control& control, const std::string& value, std::string* why = nullptr);

/// Sets the control's state to `value` as a restore does: disabled and
/// hidden controls too, through the control's own setters (the panel's
/// rules that follow a check box or a list still run), never by a click.
/// An empty list value is no item; an edit with an up-down takes only a
/// number the up-down can hold. Never Unreachable.
SetOutcome SetState(tk::Control& control, const std::string& value, std::string* why = nullptr);

}  // namespace host
