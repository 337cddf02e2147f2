// A radio group: a group box holding one radio button per item; exactly one
// item (or none, -1) is chosen.
#pragma once

#include <string>
#include <vector>

#include "toolkit/GroupBox.h"
#include "toolkit/RadioButton.h"

namespace tk {

class RadioGroup : public GroupBox {
public:
    explicit RadioGroup(Component& owner);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    int ItemIndex() const { return itemIndex_; }
    /// Chooses an item (-1 for none); a change runs OnClick.
    void SetItemIndex(int index);
    int Columns() const { return columns_; }
    void SetColumns(int c);
    /// The radio button of an item, or null outside the items.
    RadioButton* Button(int index) const;

protected:
    void Resized() override;

private:
    void Rebuild();
    void ArrangeButtons();
    /// A button of the group became checked (by the user or by SetItemIndex).
    void ButtonChecked(int index);

    std::vector<std::string> items_;
    std::vector<RadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool rebuilding_ = false;
};

}  // namespace tk
