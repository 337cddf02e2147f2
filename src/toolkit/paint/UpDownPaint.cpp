// The painting of an up-down: two raised buttons stacked, the upper with an
// arrow up, the lower with an arrow down.
#include "toolkit/Canvas.h"
#include "toolkit/UpDown.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void UpDown::Paint(Canvas& canvas)
{
    const TColor arrow = paint::TextColor(*this, clWindowText);
    const int half = Height() / 2;
    Rect up{0, 0, Width(), half};
    Rect down{0, half, Width(), Height()};
    for (Rect* r : {&up, &down}) {
        paint::FillSolid(canvas, *r, clBtnFace);
        paint::RaisedFrame(canvas, *r);
    }
    paint::Arrow(canvas, up, paint::ArrowDirection::Up, arrow);
    paint::Arrow(canvas, down, paint::ArrowDirection::Down, arrow);
}

}  // namespace tk
