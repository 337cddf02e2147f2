// A drop-down list: items with one chosen (or none, -1); pick-only, or typed
// (the text may differ from every item).
#pragma once

#include <string>
#include <vector>

#include "toolkit/Control.h"

namespace tk {

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public Control {
public:
    explicit ComboBox(Component& owner);

    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle s);
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    void AddItem(const std::string& item);
    int ItemIndex() const { return itemIndex_; }
    /// Chooses an item (-1 for none) and sets the text to it; by code this
    /// runs no handler, as in the toolkit.
    void SetItemIndex(int index);
    /// Types a text (typed style only): the item index becomes the item that
    /// equals it, or -1; runs OnChange.
    void SetCaption(const std::string& text) override;
    /// Chooses an item as the user does (runs OnChange and OnClick).
    void Choose(int index);

    bool DroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool v);
    int DropDownCount() const { return dropDownCount_; }
    /// The rectangle of the open list in form client coordinates.
    Rect DropDownRect() const;

    bool CanFocus() const override { return true; }
    void Paint(Canvas& canvas) override;
    /// Draws the open list (painted after the whole form, on top), with the
    /// canvas origin at the top-left corner of the form's client area.
    void PaintDropDown(Canvas& canvas);

protected:
    void KeyDown(KeyEvent& e) override;  // Up/Down choose, Enter/Escape close, Alt+Down opens
    void TextInput(const TextEvent& e) override;
    void MouseDown(const MouseEvent& e) override;
    void FocusExit() override;

private:
    ComboStyle style_ = ComboStyle::DropDown;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    bool droppedDown_ = false;
    int dropDownCount_ = 8;
    int hotItem_ = -1;
};

}  // namespace tk
