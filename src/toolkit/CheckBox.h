// A check box. Its click handler runs whenever its tick changes, by the user
// or by code; setting the same tick again runs nothing.
#pragma once

#include "toolkit/Control.h"

namespace tk {

class CheckBox : public Control {
public:
    explicit CheckBox(Component& owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    /// A user's click toggles the tick.
    void Click() override;
    bool CanFocus() const override { return true; }
    void Paint(Canvas& canvas) override;

protected:
    void KeyDown(KeyEvent& e) override;  // Space toggles
    void MouseUp(const MouseEvent& e) override;

private:
    bool checked_ = false;
};

}  // namespace tk
