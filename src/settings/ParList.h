// The control-state list: the name and value of every value-bearing control
// under a container, sorted by name and rendered as one text. It is how the
// settings of a training leave the module (the results record's Props). The
// walk knows control kinds only, never this module's controls.
#pragma once

#include <string>
#include <vector>

namespace tk {
class Control;
}

struct ControlState {
    std::string name;
    std::string value;
};

using ControlStateList = std::vector<ControlState>;

/// Empties `list`, then adds a pair for every edit, up-down, drop-down list,
/// check box, radio button and radio group under `container` (by exact kind),
/// entering plain panels and group boxes at any depth.
void CollectControlStates(const tk::Control& container, ControlStateList& list);

/// Sorts `list` by name (byte by byte) and writes "name=value; " for each
/// pair into `text`, replacing what it held.
void ControlStateText(ControlStateList& list, std::string& text);

/// The text of the control states under `panel`: both steps above.
std::string ControlStateText(const tk::Control& panel);
