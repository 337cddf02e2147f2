// A radio button. Selecting it clears the radio buttons among its siblings.
#pragma once

#include "toolkit/Control.h"

namespace tk {

class RadioButton : public Control {
public:
    explicit RadioButton(Component& owner);

    bool Checked() const { return checked_; }
    /// Setting it on clears the sibling radio buttons; a change runs OnClick.
    void SetChecked(bool v);
    void Click() override;
    bool CanFocus() const override { return true; }
    void Paint(Canvas& canvas) override;

protected:
    void KeyDown(KeyEvent& e) override;
    void MouseUp(const MouseEvent& e) override;

private:
    bool checked_ = false;
};

}  // namespace tk
