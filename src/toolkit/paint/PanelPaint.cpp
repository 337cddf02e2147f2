// The painting of a panel: background, outer bevel, border gap, inner bevel
// (raised: light top and left, shadow bottom and right; lowered the reverse;
// space a plain gap in the panel's colour), then the caption, vertically
// centred and aligned inside the frame.
#include <string>

#include "toolkit/Canvas.h"
#include "toolkit/Panel.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

namespace {

void DrawBevel(Canvas& canvas, Rect& r, Bevel bevel, int width, TColor face)
{
    switch (bevel) {
    case Bevel::None: return;
    case Bevel::Raised: paint::Frame3D(canvas, r, clBtnHighlight, clBtnShadow, width); return;
    case Bevel::Lowered: paint::Frame3D(canvas, r, clBtnShadow, clBtnHighlight, width); return;
    case Bevel::Space: paint::Frame3D(canvas, r, face, face, width); return;
    }
}

}  // namespace

void Panel::Paint(Canvas& canvas)
{
    const TColor face = EffectiveColor();
    Rect r{0, 0, Width(), Height()};
    paint::FillSolid(canvas, r, face);
    DrawBevel(canvas, r, BevelOuter(), BevelWidth(), face);
    paint::Frame3D(canvas, r, face, face, BorderWidth());
    DrawBevel(canvas, r, BevelInner(), BevelWidth(), face);

    if (Caption().empty()) return;
    canvas.font = paint::TextFont(*this);
    const std::string caption = paint::CaptionText(Caption());
    const Size extent = canvas.TextExtent(caption);
    int x = r.left + (r.Width() - extent.cx) / 2;
    if (CaptionAlignment() == Alignment::Left) x = r.left;
    else if (CaptionAlignment() == Alignment::Right) x = r.right - extent.cx;
    paint::Text(canvas, x, r.top + (r.Height() - extent.cy) / 2, caption);
}

}  // namespace tk
