// The painting of a form: its client area in the form's colour and, for a
// framed form, a raised frame and a caption bar with the caption.
#include "toolkit/Canvas.h"
#include "toolkit/Form.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void Form::Paint(Canvas& canvas)
{
    Rect r{0, 0, Width(), Height()};
    paint::FillSolid(canvas, r, EffectiveColor());
    const int border = BorderThickness();
    const int caption = CaptionHeight();
    if (border <= 0 && caption <= 0) return;
    paint::Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    paint::Frame3D(canvas, r, clBtnFace, clBtnFace, border - 1);
    if (caption <= 0) return;
    const Rect bar{border, border, Width() - border, border + caption};
    paint::FillSolid(canvas, bar, clHighlight);
    Font f = GetFont();
    f.bold = true;
    f.color = clWhite;
    canvas.font = f;
    const int th = canvas.TextHeight(Caption());
    paint::Text(canvas, bar.left + 4, bar.top + (caption - th) / 2, Caption());
}

}  // namespace tk
