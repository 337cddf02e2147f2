// Collecting and rendering the control-state list.
#include "settings/ParList.h"

#include <algorithm>

#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Control.h"
#include "toolkit/Edit.h"
#include "toolkit/RadioButton.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/UpDown.h"

// Gathers the state of the controls under a container as name and value pairs and renders them as
// one line of text. The overload that takes a panel runs both steps on a list of its own: the
// pairs are collected in child order, and the other overload then sorts and joins them. Kinds
// without a case, and whatever lies under them, add nothing.
void CollectControlStates(const tk::Control& container, ControlStateList& list)
{
    list.clear();
    for (const tk::Control* child : container.Children()) {
        switch (child->Kind()) {
        case tk::ComponentKind::Edit:
        case tk::ComponentKind::ComboBox: list.push_back({child->Name(), child->Text()}); break;
        case tk::ComponentKind::UpDown:
            list.push_back({child->Name(), std::to_string(static_cast<const tk::UpDown*>(child)->Position())});
            break;
        case tk::ComponentKind::CheckBox:
            list.push_back({child->Name(), static_cast<const tk::CheckBox*>(child)->Checked() ? "1" : "0"});
            break;
        case tk::ComponentKind::RadioButton:
            list.push_back({child->Name(), static_cast<const tk::RadioButton*>(child)->Checked() ? "1" : "0"});
            break;
        case tk::ComponentKind::RadioGroup:
            list.push_back({child->Name(), std::to_string(static_cast<const tk::RadioGroup*>(child)->ItemIndex())});
            break;
        case tk::ComponentKind::Panel:
        case tk::ComponentKind::GroupBox: {
            // The recursive call empties the list it is given, so passing `list` itself would lose
            // the pairs gathered so far.
            ControlStateList inner;
            CollectControlStates(*child, inner);
            list.insert(list.end(), inner.begin(), inner.end());
            break;
        }
        default: break;
        }
    }
}

// Reorders the caller's list in place; pairs with equal names keep the order they were collected
// in. The pairs B=1 and A=0 give "A=0; B=1; ", with the separator after the last pair too, and an
// empty list gives an empty text.
void ControlStateText(ControlStateList& list, std::string& text)
{
    // std::string compares as unsigned bytes: no locale, capitals first.
    std::stable_sort(list.begin(), list.end(),
                     [](const ControlState& a, const ControlState& b) { return a.name < b.name; });
    text.clear();
    for (const ControlState& pair : list) {
        text += pair.name;
        text += '=';
        text += pair.value;
        text += "; ";
    }
}

std::string ControlStateText(const tk::Control& panel)
{
    ControlStateList list;
    CollectControlStates(panel, list);
    std::string text;
    ControlStateText(list, text);
    return text;
}
