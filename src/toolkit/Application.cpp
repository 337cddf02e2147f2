// The application object: services, the visible forms, the modal loops,
// deferred destruction, and the one input routing that every backend uses.
#include "toolkit/Application.h"

#include <algorithm>

#include "platform/Environment.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace tk {

namespace {

// The topmost enabled control under a point of a form's client area. The
// form's own visibility is not asked: scripted input may reach a form that
// was never shown (a settings form driven without its dialog).
Control* HitTest(Form& form, Point p)
{
    return form.Enabled() ? form.ControlAt(p) : nullptr;
}

}  // namespace

// The depth drops before the test, so the frees run with depth 0 and none is held back. With
// nested scopes, an inner one going from 2 to 1 frees nothing here.
Application::HandlerScope::~HandlerScope()
{
    if (--app_.handlerDepth_ == 0) {
        app_.RunDeferredFrees();
    }
}

Application::Application(std::unique_ptr<Backend> backend)
    : Component(*this, ComponentKind::Application), backend_(std::move(backend)),
      fonts_(std::make_unique<FontEngine>()), formats_(platform::RegionalFormats::FromLocale()),
      exeName_(platform::ExecutablePath())
{
    // Comes last because the backend receives the application itself: by now the fonts, formats
    // and program path are set.
    backend_->Attach(*this);
}

Application::~Application()
{
    // Forms and timers need the services while they go.
    DestroyOwned();
    // Requests still queued are dropped without being carried out.
    deferred_.clear();
}

std::string Application::ExeFolder() const
{
    return platform::FolderOf(exeName_);
}

int Application::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return Messages().MessageBox(text, caption, flags);
}

void Application::ShowError(const std::string& text)
{
    Messages().ShowError(text);
}

// --- forms and loops ---------------------------------------------------------

Form* Application::ActiveForm() const
{
    // Null entries are modal forms destroyed while their loop has not yet unwound. They and hidden
    // forms are passed over, so an outer modal form, or even a form that is not modal, can be the
    // answer.
    for (auto it = modalStack_.rbegin(); it != modalStack_.rend(); ++it) {
        if (*it != nullptr && (*it)->Visible()) {
            return *it;
        }
    }
    return visibleForms_.empty() ? nullptr : visibleForms_.back();
}

void Application::RequestQuit()
{
    if (quitRequested_) return;
    // Set before the handler runs, so a handler that asks to quit again returns at once instead of
    // recursing.
    quitRequested_ = true;
    if (OnQuitRequest) {
        HandlerScope scope(*this);
        // A copy, so the handler may replace or clear OnQuitRequest while it runs. It is declared
        // after the scope and so is gone before the deferred frees run.
        const std::function<void()> first = OnQuitRequest;
        first();
    }
}

// Each turn does one thing and starts over: frees, then a result, then a quit request, then one
// due timer, and only then waiting for input. Any of these may destroy the form, so it must not be
// touched before alive() has been asked again. If the form is destroyed, the result stays
// mrCancel.
int Application::RunModal(Form& form)
{
    modalStack_.push_back(&form);
    // An index, not a pointer or iterator, because nested loops push onto the same vector and may
    // move its storage. They remove only their own later entries, so the index stays right.
    const size_t slot = modalStack_.size() - 1;
    auto alive = [&] { return modalStack_[slot] != nullptr; };
    bool gaveUp = false;
    int result = mrCancel;
    CloseAction action = CloseAction::Hide;

    for (;;) {
        // When the loop was opened from a handler, this frees only what was asked for deeper than
        // that handler, which keeps the component whose handler opened the loop.
        RunDeferredFrees();
        if (!alive()) {
            break;
        }
        if (form.modalResult_ != mrNone) {
            action = CloseAction::Hide;
            if (form.OnClose) {
                HandlerScope scope(*this);
                // Copied so that the handler can reassign OnClose, or destroy the form that holds
                // it, while it runs. It may change `action`; with None the result is cleared and
                // the loop goes on.
                Form::CloseHandler handler = form.OnClose;
                handler(form, action);
            }
            if (!alive()) {
                break;
            }
            // CloseAction::None keeps the form open, unless no input can
            // come any more: then the loop ends anyway, or it would never end.
            if (action == CloseAction::None && !gaveUp) {
                form.modalResult_ = mrNone;
                continue;
            }
            result = form.modalResult_;
            break;
        }
        if (quitRequested_) {
            // Asked to end: the form closes as Close() closes it, and may not
            // stay open.
            gaveUp = true;
            form.Close();
            // Makes sure there is a result, so the next turn takes the closing branch, where
            // gaveUp overrules CloseAction::None.
            if (alive() && form.modalResult_ == mrNone) form.modalResult_ = mrCancel;
            continue;
        }
        backend_->Present();
        // Only one timer fires per turn, so a result, quit request or deferred free it caused is
        // handled before the next timer or any wait.
        if (timers_.FireOneDue(Clock().TickMs())) {
            continue;
        }
        if (!backend_->WaitAndDispatch(timers_.NextDeadline())) {
            gaveUp = true;
            if (alive() && form.modalResult_ == mrNone) {
                form.Close();
            }
        }
    }

    // Must be read before the erase, since alive() looks at the slot that is about to go.
    const bool stillThere = alive();
    // Taken off the stack before Hide(), so that ActiveForm() no longer picks this form as a modal
    // one while it is being hidden.
    modalStack_.erase(modalStack_.begin() + static_cast<std::ptrdiff_t>(slot));
    if (stillThere) {
        // A modal form always hides as its loop ends (Minimize too).
        form.modal_ = false;
        form.Hide();
    }
    // Before the form may be freed: what the backend runs now must not free
    // a form that the caller of ShowModal still holds.
    backend_->ModalLoopEnded();
    if (stillThere && action == CloseAction::Free) {
        DeferFree(&form);
    }
    return result;
}

bool Application::ModalEndRequested() const
{
    if (modalStack_.empty()) {
        return false;
    }
    const Form* innermost = modalStack_.back();
    return innermost == nullptr || innermost->modalResult_ != mrNone;
}

void Application::ProcessMessages()
{
    backend_->Poll();
    // The clock is read again on each pass, so a timer that falls due while another one runs is
    // fired in the same call.
    while (timers_.FireOneDue(Clock().TickMs())) {
    }
    RunDeferredFrees();
    backend_->Present();
}

void Application::DeferFree(Component* component)
{
    if (component == nullptr || component == this) {
        return;
    }
    // A second request is ignored and the first one keeps its depth; two entries would free the
    // component twice.
    for (const DeferredFree& d : deferred_) {
        if (d.component == component) {
            return;
        }
    }
    deferred_.push_back({component, handlerDepth_});
}

// Outside handlers every entry qualifies; inside, only those recorded deeper than the current
// depth. Say a handler at depth 1 opens a modal loop and a click there, at depth 2, asks for a
// free: back in the loop the depth is 1, and 2 > 1 lets it go. An entry recorded at depth 1 waits
// until the outer handler has returned.
void Application::RunDeferredFrees()
{
    for (;;) {
        auto it = std::find_if(deferred_.begin(), deferred_.end(),
                               [&](const DeferredFree& d) { return handlerDepth_ == 0 || d.depth > handlerDepth_; });
        if (it == deferred_.end()) {
            return;
        }
        Component* c = it->component;
        // Removed before Free(), because destruction calls ForgetComponent, which edits this same
        // vector. For that reason the search also starts afresh after each free.
        deferred_.erase(it);
        c->Free();
    }
}

// Clears the raw pointers the application keeps to a component. MouseDown relies on this to notice
// that its target died in a focus handler.
void Application::ForgetComponent(Component* component)
{
    deferred_.erase(std::remove_if(deferred_.begin(), deferred_.end(),
                                   [&](const DeferredFree& d) { return d.component == component; }),
                    deferred_.end());
    if (mouseCapture_ != nullptr && static_cast<Component*>(mouseCapture_) == component) {
        mouseCapture_ = nullptr;
    }
    if (hover_ != nullptr && static_cast<Component*>(hover_) == component) {
        hover_ = nullptr;
    }
}

// --- input routing -------------------------------------------------------------

void Application::KeyDown(uint16_t key, ShiftState shift, bool repeat)
{
    // Spans the whole routing, so a form or control that asks to be freed by its own key handler
    // outlives the event.
    HandlerScope scope(*this);
    Form* form = ActiveForm();
    if (form == nullptr) {
        return;
    }
    KeyEvent e{key, shift, repeat};
    form->RouteKeyDown(e);
}

void Application::KeyUp(uint16_t key, ShiftState shift)
{
    HandlerScope scope(*this);
    Form* form = ActiveForm();
    if (form == nullptr) {
        return;
    }
    KeyEvent e{key, shift, false};
    form->RouteKeyUp(e);
}

void Application::TypeText(const std::string& cp1250Text)
{
    HandlerScope scope(*this);
    Form* form = ActiveForm();
    if (form == nullptr || cp1250Text.empty()) {
        return;
    }
    form->RouteText(TextEvent{cp1250Text});
}

void Application::MouseDown(Form& form, int x, int y, MouseButton button, ShiftState shift)
{
    HandlerScope scope(*this);
    // While a modal form runs, only it takes input.
    if (Form* modal = ActiveForm(); !modalStack_.empty() && modal != nullptr && modal != &form) {
        return;
    }
    const Point p{x, y};

    // An open drop-down list lies over the form: a press in it chooses, a
    // press anywhere else closes it first.
    if (Control* focused = form.ActiveControl(); focused != nullptr && focused->Kind() == ComponentKind::ComboBox) {
        auto* combo = static_cast<ComboBox*>(focused);
        if (combo->DroppedDown()) {
            if (combo->DropDownRect().Contains(p)) {
                if (button == MouseButton::Left) {
                    // The item is looked up while the list is still open, and chosen only after it
                    // has closed. A press inside the list with another button is swallowed and
                    // leaves it open.
                    const int item = combo->ItemAtListPoint(p);
                    combo->SetDroppedDown(false);
                    // The release then goes to the list's combo, outside it: no click.
                    mouseCapture_ = combo;
                    if (item >= 0) {
                        combo->Choose(item);
                    }
                }
                return;
            }
            // A press on the combo itself is left for the combo to handle. Any other press closes
            // the list and still goes on to the control under it.
            if (HitTest(form, p) != combo) {
                combo->SetDroppedDown(false);
            }
        }
    }

    Control* target = HitTest(form, p);
    if (target == nullptr) {
        return;
    }
    // Set before SetFocus(), whose handlers may destroy the target or hide its form; both clear
    // the capture, which the check below detects.
    mouseCapture_ = target;
    if (target->CanFocus() && !target->Focused()) {
        target->SetFocus();
        if (mouseCapture_ != target) {
            return;  // destroyed by a focus handler
        }
    }
    // Turns form coordinates into the control's own: with the origin at (100, 40), a press at
    // (112, 45) arrives as (12, 5).
    const Point origin = target->ClientOrigin();
    target->DispatchMouseDown(MouseEvent{button, shift, x - origin.x, y - origin.y});
}

void Application::MouseUp(Form& form, int x, int y, MouseButton button, ShiftState shift)
{
    HandlerScope scope(*this);
    Control* target = mouseCapture_;
    // Released before dispatching, so the capture is already free for whatever the handler starts.
    // A captured control gets the release wherever the pointer is, even if a modal form has opened
    // since the press; the modal check applies only without a capture.
    mouseCapture_ = nullptr;
    if (target == nullptr) {
        if (Form* modal = ActiveForm(); !modalStack_.empty() && modal != nullptr && modal != &form) {
            return;
        }
        target = HitTest(form, {x, y});
        if (target == nullptr) {
            return;
        }
    }
    const Point origin = target->ClientOrigin();
    target->DispatchMouseUp(MouseEvent{button, shift, x - origin.x, y - origin.y});
}

void Application::MouseMove(Form& form, int x, int y, ShiftState shift)
{
    HandlerScope scope(*this);
    if (Form* modal = ActiveForm(); !modalStack_.empty() && modal != nullptr && modal != &form) {
        hover_ = nullptr;
        return;
    }
    // Hover follows the pointer even during a drag, while the move itself goes to the control
    // holding the capture.
    hover_ = HitTest(form, {x, y});
    Control* target = mouseCapture_ != nullptr ? mouseCapture_ : hover_;
    if (target == nullptr) {
        return;
    }
    const Point origin = target->ClientOrigin();
    // A move has no button of its own: Left is passed whichever button is held.
    target->DispatchMouseMove(MouseEvent{MouseButton::Left, shift, x - origin.x, y - origin.y});
}

void Application::MouseWheel(Form& form, int x, int y, int steps)
{
    HandlerScope scope(*this);
    if (Form* modal = ActiveForm(); !modalStack_.empty() && modal != nullptr && modal != &form) {
        return;
    }
    for (Control* c = HitTest(form, {x, y}); c != nullptr; c = c->Parent()) {
        // Disabled controls are skipped, not treated as the end of the walk, so an enabled parent
        // can still take the wheel.
        if (c->EnabledInTree() && c->DispatchMouseWheel(steps)) return;
    }
}

void Application::FileDropped(Form& form, const std::string& path)
{
    HandlerScope scope(*this);
    if (Form* modal = ActiveForm(); !modalStack_.empty() && modal != nullptr && modal != &form) {
        return;
    }
    if (form.OnFileDropped && form.EnabledInTree()) {
        auto handler = form.OnFileDropped;
        handler(path);
    }
}

void Application::ClickControl(Control& control, MouseButton button)
{
    // Keeps the depth above zero between the two calls, so a free requested by the press handler
    // waits until the release has been delivered too.
    HandlerScope scope(*this);
    Form* form = control.ParentForm();
    if (form == nullptr) {
        return;
    }
    // Halves round down: a 75 by 25 control is pressed at (37, 12). The point goes through the
    // normal hit test, so a control lying on top there gets the click instead.
    const Point p = control.ClientToForm({control.Width() / 2, control.Height() / 2});
    MouseDown(*form, p.x, p.y, button);
    MouseUp(*form, p.x, p.y, button);
}

// --- used by forms -----------------------------------------------------------------

void Application::FormBecameVisible(Form& form)
{
    // Removing first keeps each form in the list once and moves a form shown again to the end,
    // where ActiveForm() looks when no modal form is visible.
    visibleForms_.erase(std::remove(visibleForms_.begin(), visibleForms_.end(), &form), visibleForms_.end());
    visibleForms_.push_back(&form);
    backend_->FormShown(form);
}

void Application::FormBecameHidden(Form& form)
{
    visibleForms_.erase(std::remove(visibleForms_.begin(), visibleForms_.end(), &form), visibleForms_.end());
    // Without this a later release or move would still be sent to a control on the hidden form.
    if (mouseCapture_ != nullptr && mouseCapture_->ParentForm() == &form) {
        mouseCapture_ = nullptr;
    }
    if (hover_ != nullptr && hover_->ParentForm() == &form) {
        hover_ = nullptr;
    }
    backend_->FormHidden(form);
}

void Application::FormDestroyed(Form& form)
{
    visibleForms_.erase(std::remove(visibleForms_.begin(), visibleForms_.end(), &form), visibleForms_.end());
    // The entry is nulled, not erased: the running loops hold indices into this stack, and null is
    // how RunModal learns that its form is gone. RunModal removes the entry itself.
    for (Form*& f : modalStack_) {
        if (f == &form) {
            f = nullptr;
        }
    }
    backend_->FormDestroyed(form);
}

}  // namespace tk
