// Putting a patient's settings back into the panel from a stored
// control-state text ("name=value; " items). Each value is set as the
// control's state, disabled controls too; an unknown name or a value the
// control cannot hold is skipped.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tk {
class Control;
}

namespace host {

using ControlStatePairs = std::vector<std::pair<std::string, std::string>>;

/// The items of a control-state text, in text order.
ControlStatePairs ParseControlStateText(const std::string& text);

struct RestoreReport {
    std::vector<std::string> applied;
    std::vector<std::string> skipped;  // "name: reason"
};

/// The control-state text of the controls under `panel` as they are now:
/// every value-bearing control (entering plain panels and group boxes),
/// sorted by name, "name=value; " each.
std::string CurrentControlStates(const tk::Control& panel);

/// Sets every control named in the text under `panel` (names matched
/// exactly), in text order; what the panel's rules changed on the way is
/// set again.
RestoreReport RestoreControlStates(tk::Control& panel, const std::string& text);

}  // namespace host
