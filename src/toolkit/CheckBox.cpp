// Check boxes: the click handler runs on every change of the tick.
#include "toolkit/CheckBox.h"

#include "toolkit/VirtualKeys.h"

namespace tk {

CheckBox::CheckBox(Component& owner) : Control(owner, ComponentKind::CheckBox)
{
    SetParentColor(true);
    SetTabStop(true);
}

void CheckBox::SetChecked(bool v)
{
    if (v == checked_) {
        return;
    }
    checked_ = v;
    Invalidate();
    Control::Click();
}

void CheckBox::Click()
{
    SetChecked(!checked_);
}

void CheckBox::KeyDown(KeyEvent& e)
{
    if (e.key == VK_SPACE && !e.repeat) {
        e.key = 0;
        Click();
    }
}

void CheckBox::MouseUp(const MouseEvent& e)
{
    Control::MouseUp(e);
}

}  // namespace tk
