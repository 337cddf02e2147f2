// The settings of a training in words, from its stored control-state text:
// one line per setting, with the panel's own labels and values ("Tempo
// zadania: normalne", "Podpowiedzi: pierwsza litera, skojarzenie").
#pragma once

#include <set>
#include <string>
#include <vector>

namespace host {

struct SettingLine {
    std::string label;  // UTF-8
    std::string value;  // UTF-8
};

/// The lines for a control-state text whose names carry `prefix` (the
/// module's identifier) before the panel's control names. Settings whose
/// controls the text lacks are left out; other names are ignored. `read`,
/// when given, gets the controls (without the prefix) the lines looked at,
/// for the test that holds them against the panel.
std::vector<SettingLine> SettingsInWords(const std::string& controlStates, const std::string& prefix,
                                         std::set<std::string>* read = nullptr);

}  // namespace host
