// The list of a file chooser: one large row per folder or file (an icon and
// the name), one of them selected, a scroll bar at the right. Only the rows
// in view are drawn, so a folder of thousands of files scrolls as quickly as
// a short one. Keys move the selection (arrows, Page Up/Down, Home, End);
// Enter, or a second click on the same row, activates it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Control.h"
#include "toolkit/FolderListing.h"

namespace tk {

class ScrollBar;

class FileListBox : public Control {
public:
    explicit FileListBox(Component& owner);

    /// New rows: the first one selected (none when empty), scrolled to the top.
    void SetItems(std::vector<FolderEntry> items);
    const std::vector<FolderEntry>& Items() const { return items_; }
    /// The selected row, -1 for none.
    int ItemIndex() const { return itemIndex_; }
    /// Selects a row (clamped), scrolls it into view, runs OnChange when the
    /// selection changed.
    void SetItemIndex(int index);
    /// The first row in view.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    int RowHeight() const { return rowHeight_; }
    void SetRowHeight(int pixels);
    /// How many whole rows the list shows.
    int VisibleRows() const;
    /// What the list shows when it has no rows (CP1250).
    void SetEmptyText(const std::string& cp1250Text);

    /// A row was activated (Enter, or a second click on the same row).
    std::function<void(int index)> OnActivate;

    bool CanFocus() const override { return true; }
    void Paint(Canvas& canvas) override;
    bool Opaque() const override { return true; }

    const ScrollBar& Bar() const { return *bar_; }

protected:
    void KeyDown(KeyEvent& e) override;
    void MouseDown(const MouseEvent& e) override;
    bool MouseWheel(int steps) override;
    void Resized() override;

private:
    int RowsWidth() const;
    void UpdateBar();
    void PaintRow(Canvas& canvas, int index, const Rect& row);

    ScrollBar* bar_;
    std::vector<FolderEntry> items_;
    std::string emptyText_;
    int itemIndex_ = -1;
    int topIndex_ = 0;
    int lastClicked_ = -1;  // the row the last click selected
    int rowHeight_ = 48;
};

}  // namespace tk
