// Radio buttons: checking one clears the checked radio buttons among the
// other children of its parent.
#include "toolkit/RadioButton.h"

#include "toolkit/VirtualKeys.h"

namespace tk {

RadioButton::RadioButton(Component& owner) : Control(owner, ComponentKind::RadioButton)
{
    SetParentColor(true);
}

void RadioButton::SetChecked(bool v)
{
    if (v == checked_) {
        return;
    }
    checked_ = v;
    // Only the checked button of a group is a tab stop, as in the system's
    // dialogs: Tab enters the group at its choice.
    SetTabStop(v);
    Invalidate();
    if (!v) {
        return;
    }
    if (Control* parent = Parent(); parent != nullptr) {
        for (Control* sibling : parent->Children()) {
            if (sibling != this && sibling->Kind() == ComponentKind::RadioButton) {
                auto* radio = static_cast<RadioButton*>(sibling);
                if (radio->checked_) {
                    radio->checked_ = false;
                    radio->SetTabStop(false);
                    radio->Invalidate();
                }
            }
        }
    }
    // Only the button that became checked reports it.
    Control::Click();
}

void RadioButton::Click()
{
    SetChecked(true);
}

void RadioButton::KeyDown(KeyEvent& e)
{
    if (e.key == VK_SPACE && !e.repeat) {
        e.key = 0;
        Click();
    }
}

void RadioButton::MouseUp(const MouseEvent& e)
{
    Control::MouseUp(e);
}

}  // namespace tk
