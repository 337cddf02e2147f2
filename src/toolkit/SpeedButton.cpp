// Speed buttons: pressed between a mouse press and its release, clicked on
// the release inside; they never take the focus.
#include "toolkit/SpeedButton.h"

namespace tk {

SpeedButton::SpeedButton(Component& owner) : Control(owner, ComponentKind::SpeedButton)
{
    SetBounds(0, 0, 23, 22);
}

void SpeedButton::MouseDown(const MouseEvent& e)
{
    if (e.button == MouseButton::Left) {
        pressed_ = true;
        Invalidate();
    }
}

void SpeedButton::MouseUp(const MouseEvent& e)
{
    if (e.button == MouseButton::Left) {
        pressed_ = false;
        Invalidate();
    }
    Control::MouseUp(e);
}

}  // namespace tk
