// A push button: a click runs OnClick and, with a modal result, closes the
// modal form with it. Default answers Enter, Cancel answers Escape.
#pragma once

#include "toolkit/Control.h"

namespace tk {

class Button : public Control {
public:
    explicit Button(Component& owner);

    int GetModalResult() const { return modalResult_; }
    void SetModalResult(int r) { modalResult_ = r; }
    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    /// True between a mouse press on the button and its release.
    bool Pressed() const { return pressed_; }

    void Click() override;
    bool CanFocus() const override { return true; }
    void Paint(Canvas& canvas) override;

protected:
    void KeyDown(KeyEvent& e) override;  // Space and Enter click
    void MouseDown(const MouseEvent& e) override;
    void MouseUp(const MouseEvent& e) override;

private:
    int modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
    bool pressed_ = false;
};

}  // namespace tk
