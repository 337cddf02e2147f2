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
    /// Sets the text by code, running no handler. Typed style: the item
    /// index becomes the item that equals it (ignoring case, as the system's
    /// lists compare), or -1. Pick-only: the item that equals it is chosen,
    /// or none (empty text).
    void SetCaption(const std::string& text) override;
    /// Chooses an item as the user does (runs OnChange and OnClick).
    void Choose(int index);

    bool DroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool v);
    int DropDownCount() const { return dropDownCount_; }
    /// The rectangle of the open list in form client coordinates.
    Rect DropDownRect() const;
    /// Height of one row of the open list, in pixels.
    int ListItemHeight() const;
    /// The first item shown in the open list, and the highlighted one.
    int TopItem() const { return topItem_; }
    int HotItem() const { return hotItem_; }
    /// The item under a point of the open list (form client coordinates), or -1.
    int ItemAtListPoint(Point formPoint) const;

    bool CanFocus() const override { return true; }
    void Paint(Canvas& canvas) override;
    /// Draws the open list (painted after the whole form, on top), with the
    /// canvas origin at the top-left corner of the form's client area.
    void PaintDropDown(Canvas& canvas);

protected:
    void KeyDown(KeyEvent& e) override;  // Up/Down choose, Enter/Escape close, Alt+Down opens
    void TextInput(const TextEvent& e) override;
    void MouseDown(const MouseEvent& e) override;  // opens or closes the list
    void MouseUp(const MouseEvent& e) override;
    void FocusExit() override;

private:
    /// Marks the combo box and the place of its drop-down list as changed:
    /// the list lies over other controls, outside the box.
    void InvalidateWithList();
    /// The item whose text equals `text`, ignoring case, or -1.
    int FindItem(const std::string& text) const;
    /// The user changed the typed text: the matching item, then OnChange.
    void UserTyped(const std::string& text);
    void SetHotItem(int index);

    ComboStyle style_ = ComboStyle::DropDown;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    bool droppedDown_ = false;
    int dropDownCount_ = 8;
    int hotItem_ = -1;
    int topItem_ = 0;
};

}  // namespace tk
