// The painting of a plain control: its rectangle in its effective colour.
#include "toolkit/Canvas.h"
#include "toolkit/Control.h"
#include "toolkit/paint/PaintHelpers.h"

namespace tk {

void Control::Paint(Canvas& canvas)
{
    paint::FillSolid(canvas, {0, 0, Width(), Height()}, EffectiveColor());
}

}  // namespace tk
