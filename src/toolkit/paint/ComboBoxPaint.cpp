// The painting of a drop-down list: a sunken box with the text and a button
// with a down arrow at its right; while focused, a pick-only list shows its
// text highlighted. The open list is drawn separately, over everything.
#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/ComboBox.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void ComboBox::Paint(Canvas& canvas)
{
    Rect r{0, 0, Width(), Height()};
    paint::FillSolid(canvas, r, EffectiveColor());
    paint::SunkenFrame(canvas, r);

    const int buttonWidth = std::min(17, r.Width());
    Rect button{r.right - buttonWidth, r.top, r.right, r.bottom};
    paint::FillSolid(canvas, button, clBtnFace);
    if (DroppedDown()) paint::Frame3D(canvas, button, clBtnShadow, clBtnShadow, 1);
    else paint::RaisedFrame(canvas, button);
    paint::Arrow(canvas, button, paint::ArrowDirection::Down, paint::TextColor(*this, clWindowText));

    canvas.font = paint::TextFont(*this);
    const Rect textArea{r.left, r.top, r.right - buttonWidth, r.bottom};
    const Size extent = canvas.TextExtent(Text());
    const int x = textArea.left + 1;
    const int y = textArea.top + (textArea.Height() - extent.cy) / 2;
    const bool focused = Focused() && EnabledInTree();
    if (focused && Style() == ComboStyle::DropDownList) {
        paint::FillSolid(canvas, {textArea.left, textArea.top, textArea.right, textArea.bottom}, clHighlight);
        canvas.font.color = clWhite;
    }
    paint::Text(canvas, x, y, Text());
    if (focused && Style() == ComboStyle::DropDown) {
        canvas.pen = {GetFont().color, 1, PenStyle::Solid};
        canvas.Line({x + extent.cx, y}, {x + extent.cx, y + extent.cy});
    }
}

void ComboBox::PaintDropDown(Canvas& canvas)
{
    if (!DroppedDown()) return;
    const Rect list = DropDownRect();
    if (list.Width() <= 0 || list.Height() <= 0) return;
    canvas.pen = {clBlack, 1, PenStyle::Solid};
    canvas.brush = {clWindow, BrushStyle::Solid};
    canvas.Rectangle(list);

    // Rows from the first item shown; the highlighted item (or, before the
    // user moved over the list, the chosen one) on the selection colour.
    const int count = static_cast<int>(Items().size());
    const int rows = std::max(1, std::min(count, DropDownCount()));
    const int rowHeight = ListItemHeight();
    const int marked = HotItem() >= 0 ? HotItem() : ItemIndex();
    canvas.font = GetFont();
    const int textHeight = canvas.TextHeight("");
    for (int i = 0; i < rows; ++i) {
        const int item = TopItem() + i;
        if (item < 0 || item >= count) break;
        const Rect row{list.left + 1, list.top + 1 + i * rowHeight, list.right - 1, list.top + 1 + (i + 1) * rowHeight};
        Font f = GetFont();
        if (item == marked) {
            paint::FillSolid(canvas, row, clHighlight);
            f.color = clWhite;
        }
        canvas.font = f;
        paint::Text(canvas, row.left + 2, row.top + (rowHeight - textHeight) / 2, Items()[static_cast<size_t>(item)]);
    }
}

}  // namespace tk
