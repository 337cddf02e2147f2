// Image controls: the picture and where it lands inside the control.
#include "toolkit/Image.h"

#include <cstdint>
#include <utility>

namespace tk {

Image::Image(Component& owner) : Control(owner, ComponentKind::Image)
{
    SetParentColor(true);
}

void Image::SetPicture(Bitmap picture)
{
    picture_ = std::move(picture);
    // The scaled copy was made from the previous picture, so it is dropped with it; its size alone
    // would not show that the pixels are out of date.
    scaled_ = Bitmap();
    Invalidate();
}

void Image::SetStretch(bool v)
{
    if (v != stretch_) {
        stretch_ = v;
        Invalidate();
    }
}

void Image::SetProportional(bool v)
{
    if (v != proportional_) {
        proportional_ = v;
        Invalidate();
    }
}

void Image::SetCenter(bool v)
{
    if (v != center_) {
        center_ = v;
        Invalidate();
    }
}

void Image::SetTransparent(bool v)
{
    if (v != transparent_) {
        transparent_ = v;
        Invalidate();
    }
}

Size Image::DrawnSize(Size picture) const
{
    // Sides are widened to 64 bits because the products below can pass the range of int: 50000 *
    // 50000 is already 2.5 billion.
    const int64_t pw = picture.cx;
    const int64_t ph = picture.cy;
    const int64_t cw = ClientWidth();
    const int64_t ch = ClientHeight();
    int64_t w = pw;
    int64_t h = ph;
    // Stretch fills the control; proportional alone only shrinks a picture
    // that does not fit, never enlarges it.
    if (stretch_ || (proportional_ && (pw > cw || ph > ch))) {
        if (proportional_ && pw > 0 && ph > 0) {
            // Tries the full width first and falls back to the full height if that overflows. A
            // 400x300 picture in a 200x100 control gives h = 150, too tall, so h = 100 and w = 400
            // * 100 / 300 = 133.
            w = cw;
            h = ph * cw / pw;
            if (h > ch) {
                h = ch;
                w = pw * ch / ph;
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    return {static_cast<int>(w), static_cast<int>(h)};
}

Rect Image::DestRect() const
{
    const Size size = DrawnSize({picture_.Width(), picture_.Height()});
    Rect r{0, 0, size.cx, size.cy};
    if (center_) {
        // Negative when the picture is larger than the control, so the overhang is split between
        // both sides: width 133 in 100 gives -16.
        const int dx = (ClientWidth() - size.cx) / 2;
        const int dy = (ClientHeight() - size.cy) / 2;
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
    return r;
}

}  // namespace tk
