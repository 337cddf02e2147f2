// Push buttons: a click sets the button's modal result on its form (ending a
// modal loop) and runs OnClick.
#include "toolkit/Button.h"

#include "toolkit/Form.h"
#include "toolkit/VirtualKeys.h"

namespace tk {

Button::Button(Component& owner) : Control(owner, ComponentKind::Button)
{
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void Button::Click()
{
    // Also for a hidden or disabled button clicked by code: screens use
    // invisible buttons as a notification channel.
    if (modalResult_ != mrNone) {
        if (Form* form = ParentForm(); form != nullptr) {
            form->SetModalResult(modalResult_);
        }
    }
    Control::Click();
}

void Button::KeyDown(KeyEvent& e)
{
    if ((e.key == VK_SPACE || e.key == VK_RETURN) && !e.repeat) {
        e.key = 0;
        Click();
    }
}

void Button::MouseDown(const MouseEvent& e)
{
    if (e.button == MouseButton::Left) {
        pressed_ = true;
        Invalidate();
    }
}

void Button::MouseUp(const MouseEvent& e)
{
    if (e.button == MouseButton::Left) {
        pressed_ = false;
        Invalidate();
    }
    Control::MouseUp(e);
}

}  // namespace tk
