// The painting of a scroll bar: the track, a raised arrow box at each end and
// a raised thumb (none when nothing scrolls).
#include "toolkit/Canvas.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void ScrollBar::Paint(Canvas& canvas)
{
    paint::FillSolid(canvas, {0, 0, Width(), Height()}, EffectiveColor());
    const Rect track = TrackRect();
    const TColor arrowColor = max_ > 0 ? clBlack : clBtnShadow;
    const auto box = [&](Rect r, paint::ArrowDirection direction) {
        if (r.Height() <= 0) {
            return;
        }
        paint::FillSolid(canvas, r, clBtnFace);
        paint::RaisedFrame(canvas, r);
        paint::Arrow(canvas, r, direction, arrowColor);
    };
    box({0, 0, Width(), track.top}, paint::ArrowDirection::Up);
    box({0, track.bottom, Width(), Height()}, paint::ArrowDirection::Down);
    Rect thumb = ThumbRect();
    if (thumb.Height() > 0) {
        paint::FillSolid(canvas, thumb, RGB(190, 190, 190));
        paint::RaisedFrame(canvas, thumb);
    }
}

}  // namespace tk
