// Drop-down lists: items, the chosen one, the typed text of the typed style,
// and the open list with its keyboard and mouse handling.
#include "toolkit/ComboBox.h"

#include <algorithm>

#include "platform/Cp1250.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/VirtualKeys.h"

namespace tk {

// Keeps the items, the chosen index and the inherited caption in step while keys, text and clicks
// change them. User actions end in Choose or UserTyped, which update the state first and then run
// OnChange; SetItemIndex and SetCaption change the same state without running it. While the list
// is open, arrow keys move only hotItem_, and Enter turns that highlight into a choice. SetHotItem
// also scrolls topItem_, so the highlight stays among the rows shown.
ComboBox::ComboBox(Component& owner) : Control(owner, ComponentKind::ComboBox)
{
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 145, 21);
}

void ComboBox::SetStyle(ComboStyle s)
{
    if (s == style_) {
        return;
    }
    style_ = s;
    // Typed text that matches no item cannot stay in the pick-only style: the caption falls back
    // to the chosen item's text, or to empty.
    if (style_ == ComboStyle::DropDownList) {
        Control::SetCaption(itemIndex_ >= 0 ? items_[static_cast<size_t>(itemIndex_)] : std::string());
    }
    InvalidateWithList();
}

void ComboBox::SetItems(const std::vector<std::string>& items)
{
    items_ = items;
    // The old indices could point past the end of the new list, so the choice, highlight and
    // scroll position all start over.
    itemIndex_ = -1;
    hotItem_ = -1;
    topItem_ = 0;
    Control::SetCaption(std::string());
    InvalidateWithList();
}

void ComboBox::AddItem(const std::string& item)
{
    items_.push_back(item);
    InvalidateWithList();
}

void ComboBox::SetItemIndex(int index)
{
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        index = -1;
    }
    itemIndex_ = index;
    // The base version is called on purpose: in the pick-only style the override calls
    // SetItemIndex, which would recurse without end.
    Control::SetCaption(index >= 0 ? items_[static_cast<size_t>(index)] : std::string());
    SetHotItem(index);
    InvalidateWithList();
}

int ComboBox::FindItem(const std::string& text) const
{
    const std::string wanted = platform::LowerCaseCp1250(text);
    for (size_t i = 0; i < items_.size(); ++i) {
        // Cp1250 uses one byte per character, so texts of different length cannot match and skip
        // the conversion. Among duplicates the first wins.
        if (items_[i].size() == text.size() && platform::LowerCaseCp1250(items_[i]) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ComboBox::SetCaption(const std::string& text)
{
    if (style_ == ComboStyle::DropDownList) {
        SetItemIndex(FindItem(text));
        return;
    }
    itemIndex_ = FindItem(text);
    Control::SetCaption(text);
}

void ComboBox::Choose(int index)
{
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    // There is no test for an unchanged index, so choosing the current item again still runs both
    // handlers.
    SetItemIndex(index);
    if (OnChange) {
        NotifyHandler handler = OnChange;
        handler(*this);
    }
    Control::Click();
}

void ComboBox::UserTyped(const std::string& text)
{
    itemIndex_ = FindItem(text);
    Control::SetCaption(text);
    if (OnChange) {
        NotifyHandler handler = OnChange;
        handler(*this);
    }
}

void ComboBox::InvalidateWithList()
{
    Invalidate();
    if (Form* form = ParentForm(); form != nullptr && Showing()) {
        // Needed on closing too, so that whatever the list covered is painted again.
        form->InvalidateRect(DropDownRect());
    }
}

void ComboBox::SetDroppedDown(bool v)
{
    if (v == droppedDown_) {
        return;
    }
    droppedDown_ = v;
    if (v) {
        // Scrolling restarts from the top, then moves just far enough: with 8 rows and item 10
        // chosen, topItem_ becomes 3.
        topItem_ = 0;
        SetHotItem(itemIndex_);
    }
    InvalidateWithList();
}

int ComboBox::ListItemHeight() const
{
    return App().Fonts().TextHeight(GetFont(), "") + 2;
}

Rect ComboBox::DropDownRect() const
{
    // An empty list still opens with one blank row.
    const int rows = std::max(1, std::min(static_cast<int>(items_.size()), dropDownCount_));
    const Point origin = ClientToForm({0, Height()});
    return {origin.x, origin.y, origin.x + Width(), origin.y + rows * ListItemHeight() + 2};
}

int ComboBox::ItemAtListPoint(Point formPoint) const
{
    const Rect r = DropDownRect();
    if (!r.Contains(formPoint)) {
        return -1;
    }
    // The 1 skips the list's top edge: with rows 15 high, offsets 1 to 15 give row 0 and 16 gives
    // row 1.
    const int row = (formPoint.y - r.top - 1) / ListItemHeight();
    const int item = topItem_ + std::max(row, 0);
    return item < static_cast<int>(items_.size()) ? item : -1;
}

void ComboBox::SetHotItem(int index)
{
    hotItem_ = index;
    // Keep the highlighted item inside the rows that the open list shows.
    if (index >= 0) {
        if (index < topItem_) {
            topItem_ = index;
        } else if (index >= topItem_ + dropDownCount_) {
            topItem_ = index - dropDownCount_ + 1;
        }
    }
    InvalidateWithList();
}

void ComboBox::KeyDown(KeyEvent& e)
{
    const int count = static_cast<int>(items_.size());
    const bool alt = (e.shift & ssAlt) != 0;
    constexpr uint16_t vkF4 = VK_F1 + 3;
    if ((e.key == VK_DOWN && alt) || e.key == vkF4) {  // Alt+Down or F4 opens and closes
        SetDroppedDown(!droppedDown_);
        e.key = 0;
        return;
    }
    if (droppedDown_) {
        switch (e.key) {
        case VK_UP:
            if (count > 0) {
                SetHotItem(std::max(0, hotItem_ - 1));
            }
            e.key = 0;
            break;
        case VK_DOWN:
            if (count > 0) {
                // With no highlight (-1) this lands on item 0; at the last item it stays there.
                SetHotItem(std::min(count - 1, hotItem_ + 1));
            }
            e.key = 0;
            break;
        case VK_RETURN: {
            const int chosen = hotItem_;
            // Closed before Choose, so the handlers it runs already find the list closed.
            SetDroppedDown(false);
            e.key = 0;
            if (chosen >= 0) {
                Choose(chosen);
            }
            break;
        }
        case VK_ESCAPE:
            SetDroppedDown(false);
            e.key = 0;
            break;
        default: break;
        }
        return;
    }
    if (e.key == VK_UP || e.key == VK_DOWN) {
        const int next = e.key == VK_UP ? itemIndex_ - 1 : itemIndex_ + 1;
        e.key = 0;
        // No wrapping: a step past either end changes nothing and runs no handler.
        if (next >= 0 && next < count) {
            Choose(next);
        }
        return;
    }
    if (style_ == ComboStyle::DropDown && e.key == VK_BACK) {
        e.key = 0;
        const std::string& text = Text();
        if (!text.empty()) {
            UserTyped(text.substr(0, text.size() - 1));
        }
    }
}

void ComboBox::TextInput(const TextEvent& e)
{
    std::string printable;
    for (char c : e.text) {
        // Without the cast, Cp1250 letters above 127 would be negative where char is signed, and
        // be dropped.
        if (static_cast<unsigned char>(c) >= 32 && c != 127) {
            printable.push_back(c);
        }
    }
    if (printable.empty()) {
        return;
    }
    if (style_ == ComboStyle::DropDown) {
        UserTyped(Text() + printable);
        return;
    }
    // Pick-only: a typed letter chooses the next item that starts with it.
    const char wanted = platform::LowerCp1250(printable[0]);
    const int count = static_cast<int>(items_.size());
    for (int step = 1; step <= count; ++step) {
        // Starts after the chosen item and wraps, reaching that item last: with 5 items and index
        // 3 the order is 4, 0, 1, 2, 3.
        const int i = (std::max(itemIndex_, -1) + step + count) % count;
        const std::string& item = items_[static_cast<size_t>(i)];
        if (!item.empty() && platform::LowerCp1250(item[0]) == wanted) {
            if (droppedDown_) {
                SetHotItem(i);
            } else {
                Choose(i);
            }
            return;
        }
    }
}

void ComboBox::MouseDown(const MouseEvent& e)
{
    if (e.button == MouseButton::Left) {
        SetDroppedDown(!droppedDown_);
    }
}

// Must not call Control::MouseUp, which would turn the release into Click.
void ComboBox::MouseUp(const MouseEvent&)
{
    // A click on the list box only opens or closes it; OnClick means a choice.
}

void ComboBox::FocusExit()
{
    // Closes first, so an OnExit handler sees the list closed.
    SetDroppedDown(false);
    Control::FocusExit();
}

}  // namespace tk
