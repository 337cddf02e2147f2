// The painting of an image: the picture scaled into its placement rectangle;
// nothing where there is no picture, so the parent shows through.
#include "toolkit/Canvas.h"
#include "toolkit/Image.h"

namespace tk {

void Image::Paint(Canvas& canvas)
{
    if (Picture().Empty())
        return;
    const Rect dest = DestRect();
    if (dest.Width() == Picture().Width() && dest.Height() == Picture().Height())
        canvas.Draw(dest.left, dest.top, Picture());
    else
        canvas.StretchDraw(dest, Picture());
}

}  // namespace tk
