// The painting of a radio button: a 13-pixel circle at the left, vertically
// centred, with a dot when checked, and the caption beside it (a dotted frame
// around the caption while focused).
#include "toolkit/Canvas.h"
#include "toolkit/RadioButton.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void RadioButton::Paint(Canvas& canvas)
{
    constexpr int kBox = 13;
    constexpr int kGap = 4;
    paint::FillSolid(canvas, {0, 0, Width(), Height()}, EffectiveColor());
    const bool enabled = EnabledInTree();
    const int top = (Height() - kBox) / 2;
    canvas.pen = {enabled ? RGB(51, 51, 51) : clBtnShadow, 1, PenStyle::Solid};
    canvas.brush = {enabled ? clWindow : clBtnFace, BrushStyle::Solid};
    canvas.Ellipse({0, top, kBox, top + kBox});
    if (Checked()) {
        canvas.pen.style = PenStyle::Clear;
        canvas.brush = {enabled ? clWindowText : clGrayText, BrushStyle::Solid};
        canvas.Ellipse({3, top + 3, kBox - 3, top + kBox - 3});
    }

    paint::MarkCaption(canvas, *this, kBox + kGap);
}

}  // namespace tk
