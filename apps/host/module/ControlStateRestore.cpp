// Parsing a control-state text and applying it to the panel.
#include "module/ControlStateRestore.h"

#include <algorithm>

#include "module/ControlDriver.h"
#include "toolkit/Control.h"

namespace host {

namespace {

bool IsNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

/// True when `pos` starts "Name=" (an item's name and its equals sign).
bool StartsItem(const std::string& text, size_t pos)
{
    size_t p = pos;
    while (p < text.size() && IsNameChar(text[p])) {
        ++p;
    }
    return p > pos && p < text.size() && text[p] == '=';
}

}  // namespace

ControlStatePairs ParseControlStateText(const std::string& text)
{
    // Items are "name=value; ". A value may itself hold "; " (an edit's
    // text), so an item ends only at a "; " that is followed by the end of
    // the text or by the next "name=".
    ControlStatePairs pairs;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t eq = text.find('=', pos);
        if (eq == std::string::npos) {
            break;
        }
        size_t end = eq + 1;
        for (;;) {
            end = text.find("; ", end);
            if (end == std::string::npos || end + 2 == text.size() || StartsItem(text, end + 2)) {
                break;
            }
            ++end;
        }
        const std::string name = text.substr(pos, eq - pos);
        if (end == std::string::npos) {
            // A text cut short: the last value runs to the end.
            pairs.emplace_back(name, text.substr(eq + 1));
            break;
        }
        pairs.emplace_back(name, text.substr(eq + 1, end - eq - 1));
        pos = end + 2;
    }
    return pairs;
}

namespace {

void CollectStates(const tk::Control& container, std::vector<std::pair<std::string, std::string>>& pairs)
{
    for (const tk::Control* child : container.Children()) {
        if (auto value = ControlValue(*child)) {
            pairs.emplace_back(child->Name(), *value);
        } else if (child->Kind() == tk::ComponentKind::Panel || child->Kind() == tk::ComponentKind::GroupBox) {
            CollectStates(*child, pairs);
        }
    }
}

}  // namespace

std::string CurrentControlStates(const tk::Control& panel)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    CollectStates(panel, pairs);
    // Byte order of the names, as the module sorts them.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (const auto& [name, value] : pairs) {
        text += name + "=" + value + "; ";
    }
    return text;
}

RestoreReport RestoreControlStates(tk::Control& panel, const std::string& text)
{
    RestoreReport report;
    struct Item {
        std::string name, value;
        tk::Control* control = nullptr;
    };
    std::vector<Item> items;
    for (auto& [name, value] : ParseControlStateText(text)) {
        tk::Control* control = FindControl(panel, name);
        if (control == nullptr || control->Name() != name) {
            report.skipped.push_back(name + ": no such control");
            continue;
        }
        std::string why;
        if (SetState(*control, value, &why) != SetOutcome::Done) {
            report.skipped.push_back(name + ": " + why);
            continue;
        }
        items.push_back({name, value, control});
    }
    // A panel's rule that follows one control may change another set before
    // it (ticking a box clears its neighbour): set again what was changed
    // while a round still mends something.
    for (size_t round = 0; round < items.size(); ++round) {
        bool mended = false;
        for (const Item& item : items) {
            if (ControlValue(*item.control) != item.value) {
                SetState(*item.control, item.value);
                mended = true;
            }
        }
        if (!mended) break;
    }
    for (const Item& item : items) {
        if (ControlValue(*item.control) == item.value) {
            report.applied.push_back(item.name);
        } else {
            report.skipped.push_back(item.name + ": the panel's rules do not let it have that value");
        }
    }
    return report;
}

}  // namespace host
