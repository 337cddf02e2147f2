// The painting of a speed button: its face, raised (a flat one has no frame
// until it is down), lowered while down or pressed, and the caption centred.
// Subclasses that paint themselves override this.
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void SpeedButton::Paint(Canvas& canvas)
{
    Rect r{0, 0, Width(), Height()};
    paint::FillSolid(canvas, r, EffectiveColor());
    const bool lowered = Down() || Pressed();
    if (lowered) paint::Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
    else if (!Flat()) paint::Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);

    canvas.font = paint::TextFont(*this);
    const std::string caption = paint::CaptionText(Caption());
    const Size extent = canvas.TextExtent(caption);
    const int shift = lowered ? 1 : 0;
    paint::Text(canvas, r.left + (r.Width() - extent.cx) / 2 + shift, r.top + (r.Height() - extent.cy) / 2 + shift,
                caption);
}

}  // namespace tk
