// Top-level forms: frames, window state, showing (modeless and modal),
// closing, focus and the routing of keys inside the form.
#include "toolkit/Form.h"

#include <algorithm>

#include "toolkit/Accelerator.h"
#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/VirtualKeys.h"

namespace tk {

namespace {

constexpr int kCaptionHeight = 20;

// The controls that Tab walks through, depth first in tab order.
void CollectTabStops(Control& parent, std::vector<Control*>& out)
{
    std::vector<Control*> children = parent.Children();
    // Stable, so that controls with equal tab orders keep their order among the children.
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (Control* c : children) {
        // Skipping here also cuts off everything inside: a child of a hidden or disabled container
        // is not reached, whatever its own state.
        if (!c->Visible() || !c->Enabled()) {
            continue;
        }
        if (c->CanFocus() && c->TabStop()) {
            out.push_back(c);
        }
        // The walk goes down even when the control is no tab stop itself, so a plain panel still
        // offers its children. A parent that is a stop comes before them.
        CollectTabStops(*c, out);
    }
}

// Searches depth first in child order, not tab order. When two buttons share a letter, the first
// visible and enabled one wins.
Button* FindAcceleratedButton(Control& parent, uint16_t key)
{
    for (Control* c : parent.Children()) {
        if (!c->Visible() || !c->Enabled()) {
            continue;
        }
        if (c->Kind() == ComponentKind::Button && AcceleratorKey(c->Caption()) == key) {
            return static_cast<Button*>(c);
        }
        if (Button* found = FindAcceleratedButton(*c, key)) {
            return found;
        }
    }
    return nullptr;
}

Button* FindDialogButton(Control& parent, bool cancel)
{
    for (Control* c : parent.Children()) {
        if (!c->Visible() || !c->Enabled()) {
            continue;
        }
        if (c->Kind() == ComponentKind::Button) {
            // The Kind check above is what makes this cast valid.
            auto* b = static_cast<Button*>(c);
            if (cancel ? b->Cancel() : b->Default()) {
                return b;
            }
        }
        if (Button* found = FindDialogButton(*c, cancel)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Form::Form(Component& owner) : Control(owner, ComponentKind::Form)
{
    // Forms start hidden; showing them is what runs OnShow.
    Control::SetVisible(false);
}

// The children go while the Form part still exists. Left to a base destructor, they would be
// destroyed after activeControl_ and the other members here were gone.
Form::~Form()
{
    App().FormDestroyed(*this);
    DestroyChildren();
}

void Form::SetBorderStyle(BorderStyle s)
{
    if (s == borderStyle_) {
        return;
    }
    // Read before the style changes, because the client size is computed from it. A 200 by 100
    // form going from Sizeable to Dialog keeps its outer size, but its client area grows from 192
    // by 72 to 194 by 74, so Resized runs. Single to Dialog changes neither.
    const int oldClientWidth = ClientWidth();
    const int oldClientHeight = ClientHeight();
    borderStyle_ = s;
    MarkForRedraw();
    if (oldClientWidth != ClientWidth() || oldClientHeight != ClientHeight()) {
        Resized();
    }
}

int Form::BorderThickness() const
{
    switch (borderStyle_) {
    case BorderStyle::None: return 0;
    case BorderStyle::Single:
    case BorderStyle::Dialog: return 3;
    case BorderStyle::Sizeable: return 4;
    }
    return 0;
}

int Form::CaptionHeight() const
{
    return borderStyle_ == BorderStyle::None ? 0 : kCaptionHeight;
}

int Form::ClientWidth() const
{
    return std::max(0, Width() - 2 * BorderThickness());
}

int Form::ClientHeight() const
{
    return std::max(0, Height() - 2 * BorderThickness() - CaptionHeight());
}

void Form::SetClientWidth(int v)
{
    // The inverse of ClientWidth under the current border style, so the style has to be set first:
    // a client width of 400 gives 406 with Dialog but 408 with Sizeable.
    SetWidth(v + 2 * BorderThickness());
}

void Form::SetClientHeight(int v)
{
    SetHeight(v + 2 * BorderThickness() + CaptionHeight());
}

void Form::SetClientSize(int width, int height)
{
    SetBounds(Left(), Top(), width + 2 * BorderThickness(), height + 2 * BorderThickness() + CaptionHeight());
}

void Form::SetAccelerators(bool v)
{
    if (v != accelerators_) {
        accelerators_ = v;
        MarkForRedraw();
    }
}

void Form::SetWindowState(WindowState s)
{
    windowState_ = s;
    // A hidden form only records the state; SetVisible gives it the screen's size when it is
    // shown.
    if (s == WindowState::Maximized && Visible()) {
        Screen& screen = App().GetScreen();
        SetBounds(0, 0, screen.Width(), screen.Height());
    }
}

void Form::SizeToContents()
{
    // The extents start at the client origin, so with no visible child the client size becomes 0
    // by 0.
    int right = 0;
    int bottom = 0;
    for (const Control* c : Children()) {
        if (c->Visible()) {
            right = std::max(right, c->Left() + c->Width());
            bottom = std::max(bottom, c->Top() + c->Height());
        }
    }
    SetClientWidth(right);
    SetClientHeight(bottom);
}

void Form::SetVisible(bool v)
{
    if (v == Visible()) {
        return;
    }
    if (!v) {
        Control::SetVisible(false);
        App().FormBecameHidden(*this);
        return;
    }
    // The bounds are settled before the form turns visible, so OnShow already sees the final size.
    // Maximised wins over centring. On a 1024 by 768 screen a centred 400 by 300 form lands at
    // 312, 234.
    Screen& screen = App().GetScreen();
    if (windowState_ == WindowState::Maximized) {
        SetBounds(0, 0, screen.Width(), screen.Height());
    } else if (position_ == FormPosition::ScreenCenter) {
        SetBounds((screen.Width() - Width()) / 2, (screen.Height() - Height()) / 2, Width(), Height());
    }
    Control::SetVisible(true);
    shownOnce_ = true;
    MarkForRedraw();
    App().FormBecameVisible(*this);
    if (OnShow) {
        // The call goes through a copy, because a handler that replaces or clears OnShow would
        // otherwise destroy the function object it is running in.
        auto handler = OnShow;
        handler(*this);
    }
    // As the toolkit does, a form shown without a focused control gives the
    // focus to its first tab stop.
    if (Visible() && activeControl_ == nullptr) {
        SelectNext(true);
    }
}

int Form::ShowModal()
{
    // Both are set before Show, so an OnShow handler can already call Close or set a result and
    // have it count. A result left from an earlier showing would make CloseRequested true at once.
    modal_ = true;
    modalResult_ = mrNone;
    Show();
    return App().RunModal(*this);
}

void Form::SetModalResult(int r)
{
    modalResult_ = r;
}

void Form::Close()
{
    if (modal_) {
        if (modalResult_ == mrNone) {
            modalResult_ = mrCancel;
        }
        return;
    }
    // Hiding is what happens unless OnClose changes the action, which it receives by reference.
    CloseAction action = CloseAction::Hide;
    if (OnClose) {
        CloseHandler handler = OnClose;
        handler(*this, action);
    }
    switch (action) {
    case CloseAction::None: break;
    case CloseAction::Hide: Hide(); break;
    case CloseAction::Free:
        Hide();
        // Freeing is deferred because this method, and possibly a handler that called it, is still
        // running on the form.
        App().DeferFree(this);
        break;
    case CloseAction::Minimize: windowState_ = WindowState::Minimized; break;
    }
}

void Form::SetActiveControl(Control* c)
{
    if (c == activeControl_ || c == this) {
        return;
    }
    if (c != nullptr && c->ParentForm() != this) {
        return;
    }
    Control* old = activeControl_;
    // Trace of a nested change: the counter goes from 7 to 8 and 8 is remembered; the exit handler
    // calls SetActiveControl, making it 9; back here 8 differs from 9, so this call leaves the
    // handler's choice alone.
    const uint64_t change = ++focusChanges_;
    // Cleared before the exit handler runs. A handler can then put the focus back on the old
    // control without being stopped by the equality check at the top, and its nested call does not
    // dispatch the exit a second time.
    activeControl_ = nullptr;
    if (old != nullptr) {
        old->Invalidate();  // its focus mark goes
        old->DispatchExit();
        // An exit handler that moved the focus itself (a rejected entry puts
        // it back) has the last word.
        if (change != focusChanges_) {
            return;
        }
    }
    activeControl_ = c;
    if (c != nullptr) {
        c->Invalidate();
        c->DispatchEnter();
    }
}

void Form::MarkRedrawn()
{
    fullRedraw_ = false;
    dirty_.clear();
}

void Form::MarkForRedraw()
{
    fullRedraw_ = true;
    // While fullRedraw_ is set the list stays empty: it is cleared here, and InvalidateRect adds
    // nothing until MarkRedrawn.
    dirty_.clear();
}

void Form::InvalidateRect(const Rect& clientRect)
{
    if (fullRedraw_) {
        return;
    }
    Rect r{std::max(clientRect.left, 0), std::max(clientRect.top, 0), std::min(clientRect.right, ClientWidth()),
           std::min(clientRect.bottom, ClientHeight())};
    if (r.right <= r.left || r.bottom <= r.top) {
        return;
    }
    // Overlapping places become one rectangle around both, until the new one
    // overlaps none; many scattered places become one around them all.
    constexpr size_t kMaxPlaces = 16;
    const auto overlap = [](const Rect& a, const Rect& b) {
        // The comparisons are strict, so rectangles that merely share an edge stay separate.
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (auto it = dirty_.begin(); it != dirty_.end();) {
        if (overlap(*it, r)) {
            r = {std::min(r.left, it->left), std::min(r.top, it->top), std::max(r.right, it->right),
                 std::max(r.bottom, it->bottom)};
            dirty_.erase(it);
            // The grown rectangle may now reach one already passed, so the scan starts over. With
            // (0,0,10,10) and (20,0,40,25) kept, a new (5,20,25,30) misses the first, merges with
            // the second into (5,0,40,30), and only then overlaps the first. Each restart removes
            // an entry, so the loop ends.
            it = dirty_.begin();
        } else {
            ++it;
        }
    }
    dirty_.push_back(r);
    if (dirty_.size() > kMaxPlaces) {
        Rect all = dirty_.front();
        for (const Rect& d : dirty_) {
            all = {std::min(all.left, d.left), std::min(all.top, d.top), std::max(all.right, d.right),
                   std::max(all.bottom, d.bottom)};
        }
        dirty_.assign(1, all);
    }
}

void Form::SelectNext(bool forward)
{
    std::vector<Control*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty()) {
        return;
    }
    auto it = std::find(stops.begin(), stops.end(), activeControl_);
    size_t next = 0;
    // The focus may be nowhere, or on a control that is no longer a stop; going forward then
    // starts at the first stop, going back at the last.
    if (it == stops.end()) {
        next = forward ? 0 : stops.size() - 1;
    } else {
        const size_t at = static_cast<size_t>(it - stops.begin());
        // Adding size - 1 instead of subtracting 1 keeps the unsigned index from wrapping: with 3
        // stops, back from 0 gives (0 + 2) % 3 = 2.
        next = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
    }
    SetActiveControl(stops[next]);
}

void Form::RouteKeyDown(KeyEvent& e)
{
    if (!EnabledInTree()) {
        return;
    }
    DispatchKeyDown(e);
    // A handler consumes a key by setting it to 0, which ends the routing at whichever stage that
    // happens.
    if (e.key == 0) {
        return;
    }
    if (activeControl_ != nullptr && activeControl_->Showing()) {
        activeControl_->DispatchKeyDown(e);
        if (e.key == 0) {
            return;
        }
    }
    // Shift is left out on purpose of this test, since Shift+Tab walks backwards.
    const bool plain = (e.shift & (ssAlt | ssCtrl)) == 0;
    if (e.key == VK_TAB && plain) {
        SelectNext((e.shift & ssShift) == 0);
        e.key = 0;
    } else if (e.key == VK_RETURN && plain) {
        if (ClickDialogButton(false)) {
            e.key = 0;
        }
    } else if (e.key == VK_ESCAPE && plain) {
        if (ClickDialogButton(true)) {
            e.key = 0;
        }
    } else if (accelerators_ && (e.shift & (ssAlt | ssCtrl)) == ssAlt && !e.repeat) {
        // Reached only for Alt without Ctrl and not for repeats, so holding the keys down presses
        // the button once.
        if (PressAccelerator(e.key)) {
            e.key = 0;
        }
    }
}

void Form::RouteKeyUp(KeyEvent& e)
{
    DispatchKeyUp(e);
    if (e.key == 0) {
        return;
    }
    if (activeControl_ != nullptr && activeControl_->Showing()) {
        activeControl_->DispatchKeyUp(e);
    }
}

void Form::RouteText(const TextEvent& e)
{
    if (!EnabledInTree()) {
        return;
    }
    if (activeControl_ != nullptr && activeControl_->Showing()) {
        activeControl_->DispatchText(e);
    }
}

void Form::ForgetControl(Control* c)
{
    if (activeControl_ != nullptr && activeControl_->IsInside(*c)) {
        activeControl_ = nullptr;
    }
}

bool Form::PressAccelerator(uint16_t key)
{
    Button* b = FindAcceleratedButton(*this, key);
    if (b == nullptr) {
        return false;
    }
    // As a click would: the focus goes to the button first.
    b->SetFocus();
    b->Click();
    return true;
}

bool Form::ClickDialogButton(bool cancel)
{
    Button* b = FindDialogButton(*this, cancel);
    if (b == nullptr) {
        return false;
    }
    // Unlike PressAccelerator, this does not ask for the focus before the click.
    b->Click();
    return true;
}

}  // namespace tk
