// The painting of an image: the picture scaled into its placement rectangle;
// nothing where there is no picture, so the parent shows through.
#include "toolkit/BitmapScaling.h"
#include "toolkit/Canvas.h"
#include "toolkit/Image.h"

namespace tk {

void Image::Paint(Canvas& canvas)
{
    if (Picture().Empty()) return;
    const Rect dest = DestRect();
    if (dest.Width() == Picture().Width() && dest.Height() == Picture().Height())
        canvas.Draw(dest.left, dest.top, Picture());
    else canvas.Draw(dest.left, dest.top, ScaledTo({dest.Width(), dest.Height()}));
}

const Bitmap& Image::ScaledTo(Size size)
{
    if (scaled_.Width() != size.cx || scaled_.Height() != size.cy || scaled_.Empty())
        scaled_ = ScalePart(picture_, size.cx, size.cy, Rect{0, 0, size.cx, size.cy});
    return scaled_;
}

}  // namespace tk
