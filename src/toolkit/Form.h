// A top-level form: borderless or with a frame, normal or maximised, shown
// modelessly or modally (a nested loop that ends when the form closes or gets
// a modal result). The form sees keys before its focused control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Control.h"

namespace tk {

enum class BorderStyle { None, Single, Sizeable, Dialog };
enum class WindowState { Normal, Maximized, Minimized };
enum class FormPosition { Designed, Default, ScreenCenter };

class Form : public Control {
public:
    using CloseHandler = std::function<void(Form& sender, CloseAction& action)>;

    /// A form owned by the application or another component.
    explicit Form(Component& owner);
    ~Form() override;

    BorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(BorderStyle s);
    /// Width of the frame on each side (0 without border).
    int BorderThickness() const;
    /// Height of the caption bar (0 without border).
    int CaptionHeight() const;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int v) override;
    void SetClientHeight(int v) override;
    /// Both at once: the resize handling runs once, with the new size.
    void SetClientSize(int width, int height);
    /// The smallest client size a sizeable window can be made (0: any).
    Size MinClientSize() const { return minClientSize_; }
    void SetMinClientSize(Size s) { minClientSize_ = s; }

    WindowState GetWindowState() const { return windowState_; }
    /// Maximised: the form takes the whole screen (running the resize
    /// handling when its size changes).
    void SetWindowState(WindowState s);
    FormPosition Position() const { return position_; }
    void SetPosition(FormPosition p) { position_ = p; }
    /// Sizes the form to hold its children (with the frame).
    void SizeToContents();

    /// Showing runs OnShow each time the form goes from hidden to visible; a
    /// maximised form takes the screen size first.
    void SetVisible(bool v) override;
    /// Shows the form and runs a nested loop until it closes; returns the
    /// modal result (mrCancel when closed without one).
    int ShowModal();
    bool IsModal() const { return modal_; }
    int GetModalResult() const { return modalResult_; }
    /// A non-zero result ends the modal loop (closing the form).
    void SetModalResult(int r);
    /// Closes. A modal form gets the result mrCancel (when it has none) and
    /// its loop then runs OnClose and hides it, after the calling handler has
    /// returned; a modeless form runs OnClose and hides (or is freed, with
    /// CloseAction::Free) at once.
    void Close();
    /// A modal form that has been asked to close (it has a result) but whose
    /// loop has not yet ended: still visible, but no longer in use.
    bool CloseRequested() const { return modal_ && modalResult_ != mrNone; }

    /// The control that has the focus, or null.
    Control* ActiveControl() const { return activeControl_; }
    void SetActiveControl(Control* c);
    /// Moves the focus to the next (or previous) control that can take it.
    void SelectNext(bool forward);

    /// Set when something on the form changed since it was last drawn.
    bool NeedsRedraw() const { return fullRedraw_ || !dirty_.empty(); }
    /// All of the form is to be drawn again (just shown, resized, reframed).
    bool NeedsFullRedraw() const { return fullRedraw_; }
    /// The changed places in client coordinates, none overlapping another
    /// one whole (empty when all of the form is to be drawn).
    const std::vector<Rect>& DirtyRects() const { return dirty_; }
    void MarkRedrawn();
    void MarkForRedraw();
    /// Marks a place of the client area (client coordinates) as changed.
    void InvalidateRect(const Rect& clientRect);

    std::function<void(Form& sender)> OnShow;
    CloseHandler OnClose;
    /// A file dropped onto the form from the desktop (its path, UTF-8).
    std::function<void(const std::string& path)> OnFileDropped;

    /// With accelerators on, Alt and the letter marked in a button's caption
    /// ("&Dodaj" for Alt+D) press the button, and the letter is underlined.
    /// Off by default: the letter is then neither shown nor pressed.
    bool Accelerators() const { return accelerators_; }
    void SetAccelerators(bool v);

    /// Routes a key event: the form's own handler first, then the focused
    /// control, then dialog keys (Tab, Enter for the default button, Escape
    /// for the cancel button, Alt and a letter for a button's accelerator).
    void RouteKeyDown(KeyEvent& e);
    void RouteKeyUp(KeyEvent& e);
    void RouteText(const TextEvent& e);

    void Paint(Canvas& canvas) override;

    /// What the form's own logic would tell an inspector (a scripted host's
    /// dump): a JSON object in UTF-8, or empty when it has nothing to tell.
    /// Hosts read it through the toolkit, never through the module's classes.
    virtual std::string StateJson() const { return {}; }

private:
    friend class Control;
    friend class Application;
    /// Drops the focus when it is on `c` or inside it (no handlers run).
    void ForgetControl(Control* c);
    /// Clicks the first showing, enabled default (or cancel) button on the
    /// form; true when there was one.
    bool ClickDialogButton(bool cancel);
    /// Presses the showing, enabled button whose accelerator is `key`;
    /// true when there was one.
    bool PressAccelerator(uint16_t key);

    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    WindowState windowState_ = WindowState::Normal;
    FormPosition position_ = FormPosition::Designed;
    Size minClientSize_{};
    bool accelerators_ = false;
    bool modal_ = false;
    int modalResult_ = mrNone;
    bool shownOnce_ = false;
    bool fullRedraw_ = true;
    std::vector<Rect> dirty_;
    Control* activeControl_ = nullptr;
    uint64_t focusChanges_ = 0;  // tells a focus change that a handler moved the focus itself
};

}  // namespace tk
