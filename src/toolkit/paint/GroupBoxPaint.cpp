// The painting of a group box (and of a radio group): background, an etched
// frame whose top runs through the middle of the caption, and the caption at
// the left of the top edge on the background colour.
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/GroupBox.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void GroupBox::Paint(Canvas& canvas)
{
    constexpr int kCaptionLeft = 8;
    const TColor face = EffectiveColor();
    paint::FillSolid(canvas, {0, 0, Width(), Height()}, face);
    canvas.font = paint::TextFont(*this);
    const std::string caption = paint::CaptionText(Caption());
    const Size extent = canvas.TextExtent(caption);
    const int frameTop = extent.cy / 2;

    canvas.brush.style = BrushStyle::Clear;
    canvas.pen = {clBtnShadow, 1, PenStyle::Solid};
    canvas.Rectangle({0, frameTop, Width() - 1, Height() - 1});
    canvas.pen.color = clBtnHighlight;
    canvas.Rectangle({1, frameTop + 1, Width(), Height()});

    if (caption.empty()) return;
    paint::FillSolid(canvas, {kCaptionLeft - 2, 0, kCaptionLeft + extent.cx + 2, extent.cy}, face);
    paint::Text(canvas, kCaptionLeft, 0, caption);
}

}  // namespace tk
