// The painting of a check box: a 13-pixel box at the left, vertically centred,
// ticked when checked, and the caption beside it (a dotted frame around the
// caption while focused).
#include "toolkit/Canvas.h"
#include "toolkit/CheckBox.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void CheckBox::Paint(Canvas& canvas)
{
    constexpr int kBox = 13;
    constexpr int kGap = 4;
    paint::FillSolid(canvas, {0, 0, Width(), Height()}, EffectiveColor());
    const bool enabled = EnabledInTree();
    const int top = (Height() - kBox) / 2;
    const Rect box{0, top, kBox, top + kBox};
    canvas.pen = {enabled ? RGB(51, 51, 51) : clBtnShadow, 1, PenStyle::Solid};
    canvas.brush = {enabled ? clWindow : clBtnFace, BrushStyle::Solid};
    canvas.Rectangle(box);
    if (Checked())
        paint::CheckMark(canvas, {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1},
                         enabled ? clWindowText : clGrayText);

    paint::MarkCaption(canvas, *this, kBox + kGap);
}

}  // namespace tk
