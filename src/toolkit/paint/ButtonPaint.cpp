// The painting of a push button: a raised face (sunken while pressed), a
// black frame around it when it is the default or focused button, the caption
// centred, and a dotted focus frame inside while focused.
#include <string>
#include "toolkit/Button.h"

#include "toolkit/Canvas.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void Button::Paint(Canvas& canvas)
{
    Rect r{0, 0, Width(), Height()};
    paint::FillSolid(canvas, r, EffectiveColor());
    const bool focused = Focused() && EnabledInTree();
    if (Default() || focused) paint::Frame3D(canvas, r, clBlack, clBlack, 1);
    const bool pressed = Pressed();
    if (pressed) paint::Frame3D(canvas, r, clBtnShadow, clBtnShadow, 1);
    else paint::RaisedFrame(canvas, r);

    canvas.font = paint::TextFont(*this);
    const std::string caption = paint::CaptionText(Caption());
    const Size extent = canvas.TextExtent(caption);
    const int shift = pressed ? 1 : 0;
    paint::Text(canvas, r.left + (r.Width() - extent.cx) / 2 + shift, r.top + (r.Height() - extent.cy) / 2 + shift,
                caption);
    if (focused) paint::FocusRect(canvas, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2});
}

}  // namespace tk
