// The painting of the file list: a white field in a sunken frame, the rows in
// view (a folder or page icon and the name, cut with "…" where too long),
// the selected row highlighted, a dotted focus frame on it while focused.
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/FileListBox.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

namespace {

constexpr TColor kFolderFace = RGB(240, 196, 80);
constexpr TColor kFolderEdge = RGB(160, 120, 30);
constexpr TColor kPageEdge = RGB(90, 90, 90);
constexpr char kEllipsis = '\x85';  // "…" in CP1250

void FolderIcon(Canvas& canvas, int x, int y)
{
    canvas.pen = Pen{kFolderEdge, 1, PenStyle::Solid};
    canvas.brush = Brush{kFolderFace, BrushStyle::Solid};
    canvas.Rectangle({x, y, x + 12, y + 6});
    canvas.Rectangle({x, y + 4, x + 28, y + 22});
}

void PageIcon(Canvas& canvas, int x, int y)
{
    canvas.pen = Pen{kPageEdge, 1, PenStyle::Solid};
    canvas.brush = Brush{clWhite, BrushStyle::Solid};
    canvas.Rectangle({x + 4, y, x + 24, y + 26});
    for (int line = 0; line < 3; ++line) {
        canvas.Line({x + 8, y + 8 + 5 * line}, {x + 20, y + 8 + 5 * line});
    }
}

// The text cut to the width, with "…" where it was cut.
std::string Fitted(Canvas& canvas, const std::string& text, int width)
{
    if (canvas.TextWidth(text) <= width) {
        return text;
    }
    size_t lo = 0;
    size_t hi = text.size();
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (canvas.TextWidth(text.substr(0, mid) + kEllipsis) <= width) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return text.substr(0, lo) + kEllipsis;
}

}  // namespace

void FileListBox::Paint(Canvas& canvas)
{
    paint::FillSolid(canvas, {0, 0, Width(), Height()}, EffectiveColor());  // the bar draws over its part
    Rect r{0, 0, RowsWidth(), Height()};
    paint::Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    canvas.font = paint::TextFont(*this);
    if (items_.empty()) {
        canvas.font.color = clGrayText;
        paint::Text(canvas, 16, 1 + (rowHeight_ - canvas.TextHeight(emptyText_)) / 2, emptyText_);
        return;
    }
    // Only the rows in view (and one cut at the bottom) are drawn.
    const int last = std::min(static_cast<int>(items_.size()), topIndex_ + VisibleRows() + 1);
    for (int i = topIndex_; i < last; ++i) {
        const int top = 1 + (i - topIndex_) * rowHeight_;
        PaintRow(canvas, i, {r.left, top, r.right, std::min(top + rowHeight_, r.bottom)});
    }
}

void FileListBox::PaintRow(Canvas& canvas, int index, const Rect& row)
{
    const FolderEntry& item = items_[static_cast<size_t>(index)];
    const bool selected = index == itemIndex_;
    Font font = paint::TextFont(*this);
    if (selected) {
        paint::FillSolid(canvas, row, EnabledInTree() ? clHighlight : clBtnShadow);
        font.color = clWhite;
    }
    const int iconTop = row.top + (rowHeight_ - 24) / 2;
    if (item.folder) {
        FolderIcon(canvas, row.left + 12, iconTop);
    } else {
        PageIcon(canvas, row.left + 12, iconTop);
    }
    canvas.font = font;
    const int textLeft = row.left + 56;
    const std::string shown = Fitted(canvas, item.shown, row.right - textLeft - 8);
    paint::Text(canvas, textLeft, row.top + (rowHeight_ - canvas.TextHeight(shown)) / 2, shown);
    if (selected && Focused()) {
        paint::FocusRect(canvas, {row.left + 2, row.top + 2, row.right - 2, row.top + rowHeight_ - 2});
    }
    // A thin line between rows keeps long lists easy to follow.
    paint::FillSolid(canvas, {row.left + 8, row.top + rowHeight_ - 1, row.right - 8, row.top + rowHeight_},
                     RGB(232, 232, 232));
}

}  // namespace tk
