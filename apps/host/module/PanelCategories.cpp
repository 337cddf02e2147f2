// The category names read from the settings panel's category list.
#include "module/PanelCategories.h"

#include "module/ControlDriver.h"
#include "platform/Cp1250.h"
#include "toolkit/ComboBox.h"

namespace host {

std::vector<std::string> PanelCategoryNames(tk::Control& panel)
{
    std::vector<std::string> names;
    const auto* list = dynamic_cast<const tk::ComboBox*>(FindControl(panel, "CBKategoria"));
    if (list == nullptr) return names;
    for (const std::string& item : list->Items()) names.push_back(platform::Cp1250ToUtf8(item));
    return names;
}

}  // namespace host
