// Radio groups: one radio button per item, laid out in columns; the group's
// item index follows the checked button.
#include "toolkit/RadioGroup.h"

#include <algorithm>

namespace tk {

// Turns a list of captions into radio buttons and keeps one index in step with whichever is
// checked. A user's click and SetItemIndex take the same path: the button's SetChecked clears its
// siblings and runs its OnClick, which reaches ButtonChecked, and that stores the index and runs
// the group's own click. New items replace all the buttons; a new size or column count only moves
// them.
RadioGroup::RadioGroup(Component& owner) : GroupBox(owner, ComponentKind::RadioGroup) {}

void RadioGroup::SetItems(const std::vector<std::string>& items)
{
    items_ = items;
    Rebuild();
}

void RadioGroup::SetItemIndex(int index)
{
    // An index outside the items means no choice: with three buttons, both 3 and -5 become -1.
    if (index < -1 || index >= static_cast<int>(buttons_.size())) {
        index = -1;
    }
    if (index == itemIndex_) {
        return;
    }
    if (index < 0) {
        if (itemIndex_ >= 0) {
            // Unchecking a button does not report back, so the index is set here.
            buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(false);
        }
        itemIndex_ = -1;
        return;
    }
    // Checking the button runs ButtonChecked, which runs OnClick.
    buttons_[static_cast<size_t>(index)]->SetChecked(true);
}

void RadioGroup::SetColumns(int c)
{
    // ArrangeButtons divides by the column count, so it must stay at least 1.
    c = std::max(c, 1);
    if (c != columns_) {
        columns_ = c;
        ArrangeButtons();
    }
}

RadioButton* RadioGroup::Button(int index) const
{
    if (index < 0 || index >= static_cast<int>(buttons_.size())) {
        return nullptr;
    }
    return buttons_[static_cast<size_t>(index)];
}

void RadioGroup::Resized()
{
    ArrangeButtons();
    GroupBox::Resized();
}

void RadioGroup::Rebuild()
{
    // While this is set, ButtonChecked ignores reports, so checking the kept choice again does not
    // run the group's click.
    rebuilding_ = true;
    for (RadioButton* b : buttons_) {
        b->Free();
    }
    buttons_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        auto* b = Make<RadioButton>();
        b->SetParent(this);
        b->SetCaption(items_[i]);
        // Captured by value, the number stays right because any change of items makes new buttons.
        const int index = static_cast<int>(i);
        b->OnClick = [this, index](Control&) { ButtonChecked(index); };
        buttons_.push_back(b);
    }
    // The chosen item stays chosen when it still exists.
    if (itemIndex_ >= static_cast<int>(buttons_.size())) {
        // The choice is kept by position, not caption: index 4 is dropped when only three items
        // remain.
        itemIndex_ = -1;
    }
    if (itemIndex_ >= 0) {
        buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(true);
    }
    rebuilding_ = false;
    ArrangeButtons();
}

void RadioGroup::ButtonChecked(int index)
{
    if (rebuilding_) {
        return;
    }
    itemIndex_ = index;
    Control::Click();
}

void RadioGroup::ArrangeButtons()
{
    // Without buttons `rows` would be 0 and the division below would fail.
    if (buttons_.empty()) {
        return;
    }
    const int count = static_cast<int>(buttons_.size());
    // Rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns_ - 1) / columns_;
    constexpr int captionSpace = 16;
    constexpr int margin = 8;
    const int rowHeight = std::max(1, (Height() - captionSpace - 4) / rows);
    const int columnWidth = std::max(1, (Width() - 2 * margin) / columns_);
    const int buttonHeight = std::min(rowHeight, 17);
    for (int i = 0; i < count; ++i) {
        // Items run down each column first: with 3 rows, item 4 lands in column 1, row 1.
        const int column = i / rows;
        const int row = i % rows;
        buttons_[static_cast<size_t>(i)]->SetBounds(margin + column * columnWidth,
                                                    captionSpace + row * rowHeight + (rowHeight - buttonHeight) / 2,
                                                    columnWidth, buttonHeight);
    }
}

}  // namespace tk
