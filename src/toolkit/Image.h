// An image control: shows a bitmap, stretched, proportional and/or centred.
#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/Control.h"

namespace tk {

class Image : public Control {
public:
    explicit Image(Component& owner);

    const Bitmap& Picture() const { return picture_; }
    void SetPicture(Bitmap picture);
    void ClearPicture() { SetPicture(Bitmap()); }

    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool v);
    bool Center() const { return center_; }
    void SetCenter(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

    /// Where the picture lands inside the control, by the placement rules:
    /// stretch fills (keeping the aspect with proportional, which also never
    /// enlarges unless stretch is set), centre centres.
    Rect DestRect() const;
    /// The size a picture of the given size is drawn at, by the same rules
    /// (so a picture of that size is drawn unscaled).
    Size DrawnSize(Size picture) const;

    void Paint(Canvas& canvas) override;
    bool HasChildrenArea() const override { return false; }

private:
    /// The picture at the size it is drawn, kept between redraws: scaling is
    /// redone only when the picture or the size of its place changes.
    const Bitmap& ScaledTo(Size size);

    Bitmap picture_;
    Bitmap scaled_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

}  // namespace tk
