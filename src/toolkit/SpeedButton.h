// A speed button: a button that never takes the focus; subclasses paint it
// themselves by overriding Paint.
#pragma once

#include "toolkit/Control.h"

namespace tk {

class SpeedButton : public Control {
public:
    explicit SpeedButton(Component& owner);

    bool Flat() const { return flat_; }
    void SetFlat(bool v)
    {
        flat_ = v;
        Invalidate();
    }
    bool Down() const { return down_; }
    void SetDown(bool v)
    {
        down_ = v;
        Invalidate();
    }
    /// True between a mouse press on the button and its release.
    bool Pressed() const { return pressed_; }

    void Paint(Canvas& canvas) override;

protected:
    void MouseDown(const MouseEvent& e) override;
    void MouseUp(const MouseEvent& e) override;

private:
    bool flat_ = false;
    bool down_ = false;
    bool pressed_ = false;
};

}  // namespace tk
