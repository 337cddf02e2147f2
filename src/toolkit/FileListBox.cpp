// The file list's selection, scrolling and input.
#include "toolkit/FileListBox.h"

#include <algorithm>

#include "toolkit/ScrollBar.h"
#include "toolkit/VirtualKeys.h"

namespace tk {

namespace {

// Keeps the selected row, the first row in view and the scroll bar in step. Arrow, page, Home and
// End keys and a selecting click end in SetItemIndex, which scrolls through SetTopIndex before it
// stores the new row. The wheel and the bar go straight to SetTopIndex, so they scroll without
// touching the selection. OnChange runs after the state is stored, so a handler reads the new
// values.
constexpr int kBarWidth = 36;

}  // namespace

FileListBox::FileListBox(Component& owner) : Control(owner), bar_(Make<ScrollBar>())
{
    SetTabStop(true);
    SetColor(clWindow);
    bar_->SetParent(this);
    // SetTopIndex moves the bar in turn; its return on an unchanged index ends the round.
    bar_->OnChange = [this](Control&) { SetTopIndex(bar_->Position()); };
}

void FileListBox::SetItems(std::vector<FolderEntry> items)
{
    items_ = std::move(items);
    itemIndex_ = items_.empty() ? -1 : 0;
    topIndex_ = 0;
    // A click in the old rows must not count as the first of two in the new ones.
    lastClicked_ = -1;
    UpdateBar();
    Invalidate();
    if (OnChange) {
        // The copy keeps the running function alive if the handler assigns a new OnChange.
        auto handler = OnChange;
        handler(*this);
    }
}

void FileListBox::SetItemIndex(int index)
{
    if (items_.empty()) {
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
    // Scrolling comes before the unchanged test, so choosing the current row again brings it back
    // into view. With 10 rows shown from 0, index 12 gives top 3.
    if (index < topIndex_) {
        SetTopIndex(index);
    } else if (index >= topIndex_ + VisibleRows()) {
        SetTopIndex(index - VisibleRows() + 1);
    }
    if (index == itemIndex_) {
        return;
    }
    itemIndex_ = index;
    Invalidate();
    if (OnChange) {
        auto handler = OnChange;
        handler(*this);
    }
}

void FileListBox::SetTopIndex(int index)
{
    index = std::clamp(index, 0, std::max(0, static_cast<int>(items_.size()) - VisibleRows()));
    if (index == topIndex_) {
        return;
    }
    topIndex_ = index;
    bar_->SetPosition(index);
    Invalidate();
}

void FileListBox::SetRowHeight(int pixels)
{
    rowHeight_ = std::max(pixels, 1);
    UpdateBar();
    Invalidate();
}

int FileListBox::VisibleRows() const
{
    return std::max(1, (Height() - 2) / rowHeight_);
}

void FileListBox::SetEmptyText(const std::string& cp1250Text)
{
    emptyText_ = cp1250Text;
    Invalidate();
}

int FileListBox::RowsWidth() const
{
    return std::max(0, Width() - kBarWidth);
}

void FileListBox::UpdateBar()
{
    const int rows = VisibleRows();
    bar_->SetRange(std::max(0, static_cast<int>(items_.size()) - rows), rows);
    bar_->SetPosition(topIndex_);
}

void FileListBox::Resized()
{
    bar_->SetBounds(Width() - kBarWidth, 0, kBarWidth, Height());
    UpdateBar();
    // A taller list may leave the top too far down: 100 rows at top 90, now showing 20, go back to
    // 80.
    SetTopIndex(topIndex_);
    Control::Resized();
}

void FileListBox::KeyDown(KeyEvent& e)
{
    if ((e.shift & (ssAlt | ssCtrl)) != 0 || items_.empty()) {
        return;
    }
    // One row stays in view as an overlap: 10 visible rows page by 9.
    const int page = std::max(1, VisibleRows() - 1);
    const int last = static_cast<int>(items_.size()) - 1;
    int to = itemIndex_;
    switch (e.key) {
    case VK_UP: to = itemIndex_ - 1; break;
    case VK_DOWN: to = itemIndex_ + 1; break;
    case VK_PRIOR: to = itemIndex_ - page; break;
    case VK_NEXT: to = itemIndex_ + page; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = last; break;
    case VK_RETURN:
        e.key = 0;
        if (!e.repeat && itemIndex_ >= 0 && OnActivate) {
            auto handler = OnActivate;
            handler(itemIndex_);
        }
        return;
    default: return;
    }
    e.key = 0;
    SetItemIndex(to);
}

void FileListBox::MouseDown(const MouseEvent& e)
{
    if (e.button != MouseButton::Left || e.x >= RowsWidth()) {
        return;
    }
    const int index = topIndex_ + (e.y - 1) / rowHeight_;
    // Division rounds toward zero, so y = 0 would pass for the first row without the test on e.y.
    if (e.y < 1 || index >= static_cast<int>(items_.size())) {
        return;
    }
    // A second click on the same row opens it: two presses at any pace, for
    // hands that cannot make a quick double click.
    if (index == lastClicked_ && index == itemIndex_) {
        // The selection must still be here: after a click on row 3 and an arrow to 4, clicking 3
        // just selects it.
        if (OnActivate) {
            auto handler = OnActivate;
            handler(index);
        }
        return;
    }
    lastClicked_ = index;
    SetItemIndex(index);
}

bool FileListBox::MouseWheel(int steps)
{
    SetTopIndex(topIndex_ - 3 * steps);
    return true;
}

}  // namespace tk
