// The names of the exercise's word categories as its settings panel lists
// them (the category list the therapist chooses from), so that the host
// names them with the panel's own words and never keeps a copy of its own.
#pragma once

#include <string>
#include <vector>

namespace tk {
class Control;
}

namespace host {

/// The categories in the panel's order (UTF-8); empty when the panel has no
/// category list.
std::vector<std::string> PanelCategoryNames(tk::Control& panel);

}  // namespace host
