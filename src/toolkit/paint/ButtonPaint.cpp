// The painting of a push button: a raised face (sunken while pressed), a
// black frame around it when it is the default or focused button, the caption
// centred, and a dotted focus frame inside while focused.
#include <string>
#include "toolkit/Button.h"

#include "toolkit/Accelerator.h"
#include "toolkit/Canvas.h"
#include "toolkit/Form.h"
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
    const int textX = r.left + (r.Width() - extent.cx) / 2 + shift;
    const int textY = r.top + (r.Height() - extent.cy) / 2 + shift;
    paint::Text(canvas, textX, textY, caption);
    // On a form that answers accelerators, the letter is underlined.
    const size_t marked = AcceleratorPosition(Caption());
    if (const Form* form = ParentForm(); form != nullptr && form->Accelerators() && marked != std::string::npos) {
        const int x = textX + canvas.TextWidth(std::string_view(caption).substr(0, marked));
        const int w = canvas.TextWidth(std::string_view(caption).substr(marked, 1));
        const int y = textY + extent.cy - 2;
        canvas.pen = Pen{canvas.font.color, 1, PenStyle::Solid};
        canvas.Line({x, y}, {x + w, y});
    }
    if (focused) paint::FocusRect(canvas, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2});
}

}  // namespace tk
