// The categories of the module's settings panel, as its category list names
// them, and a category as a therapist writes it on the command line: its
// name or its number in that list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "module/ModuleLibrary.h"

namespace tk {
class Control;
}  // namespace tk

namespace host {

/// The items of the panel's category list (UTF-8), in order; empty when
/// the panel has none.
std::vector<std::string> PanelCategoryNames(tk::Control& panel);

/// Initialises the module in a headless application reporting
/// `programPath`, reads its panel's categories and finalises it. Empty when
/// the module makes no panel.
std::vector<std::string> ModuleCategoryNames(ModuleLibrary& module, const std::string& programPath);

/// The 0-based category that `given` names among `names`: a number from 1
/// to their count, or a name. Names match whatever the letter case and with
/// or without Polish diacritics: the panel writes some names without them
/// ("Rosliny i zwierzeta"), and a therapist writing proper Polish
/// ("Rośliny i zwierzęta") means the same category.
std::optional<int> FindCategory(const std::vector<std::string>& names, const std::string& given);

}  // namespace host
