// The control tree: parent and children in z-order, bounds, looks with font
// and colour inheritance, focus, hit-testing, and the one dispatch per event
// kind that filters input for disabled controls.
#include "toolkit/Control.h"

#include <algorithm>

#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace tk {

Control::Control(Component& owner, ComponentKind kind) : Component(owner, kind) {}

Control::Control(Application& app, ComponentKind kind) : Component(app, kind) {}

Control::~Control()
{
    DestroyChildren();
}

void Control::DestroyChildren()
{
    App().ForgetComponent(this);  // no mouse capture or hover on a control in teardown
    // Focus first, while the way up to the form is still there. A form asks
    // nothing of itself: in its own teardown it is no longer a whole form.
    if (Kind() != ComponentKind::Form) {
        if (Form* form = ParentForm(); form != nullptr) {
            form->ForgetControl(this);
        }
    }
    if (parent_ != nullptr) {
        Invalidate();  // the place it leaves
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
    DestroyOwned();
    // Child controls owned elsewhere go through their owners; those without
    // owner, or whose owner is letting go of them right now, are detached.
    while (!children_.empty()) {
        Control* child = children_.back();
        child->Free();
        if (!children_.empty() && children_.back() == child) {
            child->parent_ = nullptr;
            children_.pop_back();
        }
    }
}

// --- tree ----------------------------------------------------------------

void Control::SetParent(Control* parent)
{
    if (parent == parent_) {
        return;
    }
    for (Control* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) {
            return;  // would make a cycle
        }
    }
    if (parent_ != nullptr) {
        if (Form* form = ParentForm(); form != nullptr && form != this) {
            form->ForgetControl(this);
        }
        Invalidate();  // the place it leaves
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        if (parentFont_ && !(font_ == parent_->font_)) {
            font_ = parent_->font_;
            ApplyFont();
        }
        if (parentColor_ && color_ != parent_->color_) {
            color_ = parent_->color_;
            PropagateParentColor();
        }
    }
    Invalidate();
}

void Control::BringToFront()
{
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it != siblings.end()) {
        std::rotate(it, it + 1, siblings.end());
    }
    Invalidate();
}

void Control::SendToBack()
{
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it != siblings.end()) {
        std::rotate(siblings.begin(), it, it + 1);
    }
    Invalidate();
}

Form* Control::ParentForm() const
{
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (c->Kind() == ComponentKind::Form) {
            return static_cast<Form*>(const_cast<Control*>(c));
        }
    }
    return nullptr;
}

bool Control::IsInside(const Control& ancestor) const
{
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (c == &ancestor) {
            return true;
        }
    }
    return false;
}

// --- bounds --------------------------------------------------------------

void Control::SetBounds(int left, int top, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    Rect r{left, top, left + width, top + height};
    if (r == bounds_) {
        return;
    }
    const bool sized = r.Width() != bounds_.Width() || r.Height() != bounds_.Height();
    Invalidate();  // the old place
    bounds_ = r;
    Invalidate();
    if (sized) {
        Resized();
    }
}

Point Control::ClientOrigin() const
{
    if (Kind() == ComponentKind::Form || parent_ == nullptr) {
        return Kind() == ComponentKind::Form ? Point{0, 0} : Point{bounds_.left, bounds_.top};
    }
    Point p = parent_->ClientOrigin();
    return {p.x + bounds_.left, p.y + bounds_.top};
}

Point Control::ClientToForm(Point p) const
{
    Point o = ClientOrigin();
    return {o.x + p.x, o.y + p.y};
}

// --- state and looks -------------------------------------------------------

void Control::SetVisible(bool v)
{
    if (v == visible_) {
        return;
    }
    if (!v) {
        if (Form* form = ParentForm(); form != nullptr && form != this) {
            form->ForgetControl(this);
        }
    }
    visible_ = v;
    Invalidate();
}

bool Control::Showing() const
{
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_) {
            return false;
        }
    }
    return true;
}

void Control::SetEnabled(bool v)
{
    if (v == enabled_) {
        return;
    }
    enabled_ = v;
    Invalidate();
}

bool Control::EnabledInTree() const
{
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->enabled_) {
            return false;
        }
    }
    return true;
}

void Control::SetColor(TColor c)
{
    parentColor_ = false;
    if (c == color_) {
        return;
    }
    color_ = c;
    Invalidate();
    PropagateParentColor();
}

void Control::SetParentColor(bool v)
{
    parentColor_ = v;
    if (v && parent_ != nullptr && color_ != parent_->color_) {
        color_ = parent_->color_;
        Invalidate();
        PropagateParentColor();
    }
}

TColor Control::EffectiveColor() const
{
    if (parentColor_ && parent_ != nullptr) {
        return parent_->EffectiveColor();
    }
    return color_;
}

void Control::SetFont(const Font& f)
{
    parentFont_ = false;
    if (f == font_) {
        return;
    }
    font_ = f;
    ApplyFont();
}

void Control::FontChanged()
{
    parentFont_ = false;
    ApplyFont();
}

void Control::SetParentFont(bool v)
{
    parentFont_ = v;
    if (v && parent_ != nullptr && !(font_ == parent_->font_)) {
        font_ = parent_->font_;
        ApplyFont();
    }
}

void Control::ApplyFont()
{
    FontUpdated();
    Invalidate();
    PropagateParentFont();
}

void Control::PropagateParentFont()
{
    // Copy: a font handler may change the tree.
    const std::vector<Control*> children = children_;
    for (Control* child : children) {
        if (child->parentFont_ && !(child->font_ == font_)) {
            child->font_ = font_;
            child->ApplyFont();
        }
    }
}

void Control::PropagateParentColor()
{
    for (Control* child : children_) {
        if (child->parentColor_ && child->color_ != color_) {
            child->color_ = color_;
            child->Invalidate();
            child->PropagateParentColor();
        }
    }
}

void Control::SetCaption(const std::string& text)
{
    if (text == text_) {
        return;
    }
    text_ = text;
    CaptionUpdated();
    Invalidate();
}

bool Control::Focused() const
{
    Form* form = ParentForm();
    return form != nullptr && form->ActiveControl() == this;
}

void Control::SetFocus()
{
    Form* form = ParentForm();
    if (form == nullptr || form == this || !CanFocus() || !EnabledInTree()) {
        return;
    }
    // The form itself may still be hidden (the focus then waits for it), but
    // the control and its containers must be visible.
    for (const Control* c = this; c != form; c = c->parent_) {
        if (!c->visible_) {
            return;
        }
    }
    form->SetActiveControl(this);
}

void Control::Invalidate()
{
    Form* form = ParentForm();
    if (form == nullptr) {
        return;
    }
    if (form == this) {
        form->MarkForRedraw();
        return;
    }
    // Inside a hidden container nothing of it shows. Its own visibility does
    // not count: a control just hidden must clear its place.
    for (const Control* c = parent_; c != form; c = c->parent_) {
        if (!c->visible_) {
            return;
        }
    }
    const Point at = parent_->ClientToForm({bounds_.left, bounds_.top});
    form->InvalidateRect({at.x, at.y, at.x + bounds_.Width(), at.y + bounds_.Height()});
}

void Control::Click()
{
    if (OnClick) {
        // A copy, so that a handler that replaces OnClick runs to its end.
        NotifyHandler handler = OnClick;
        handler(*this);
    }
}

// --- dispatch ------------------------------------------------------------
// Keys reach the public handler first (it may swallow them by setting the
// key to 0), then the control's own behaviour. Mouse events run the control's
// own behaviour first, then the public handler.

void Control::DispatchKeyDown(KeyEvent& e)
{
    if (!EnabledInTree()) {
        return;
    }
    if (OnKeyDown) {
        KeyHandler handler = OnKeyDown;
        handler(*this, e);
    }
    if (e.key != 0) {
        KeyDown(e);
    }
}

void Control::DispatchKeyUp(KeyEvent& e)
{
    if (!EnabledInTree()) {
        return;
    }
    if (OnKeyUp) {
        KeyHandler handler = OnKeyUp;
        handler(*this, e);
    }
    if (e.key != 0) {
        KeyUp(e);
    }
}

void Control::DispatchText(const TextEvent& e)
{
    if (!EnabledInTree()) {
        return;
    }
    TextInput(e);
}

void Control::DispatchMouseDown(const MouseEvent& e)
{
    if (!EnabledInTree()) {
        return;
    }
    MouseDown(e);
    if (OnMouseDown) {
        MouseHandler handler = OnMouseDown;
        handler(*this, e);
    }
}

void Control::DispatchMouseUp(const MouseEvent& e)
{
    if (!EnabledInTree()) {
        return;
    }
    // The handler runs before the click that the release may make, as the
    // toolkit orders them (OnMouseUp, then OnClick).
    if (OnMouseUp) {
        MouseHandler handler = OnMouseUp;
        handler(*this, e);
    }
    MouseUp(e);
}

void Control::DispatchMouseMove(const MouseEvent& e)
{
    if (!EnabledInTree()) {
        return;
    }
    MouseMove(e);
    if (OnMouseMove) {
        MouseHandler handler = OnMouseMove;
        handler(*this, e);
    }
}

void Control::DispatchEnter()
{
    FocusEnter();
}

void Control::DispatchExit()
{
    FocusExit();
}

Control* Control::ControlAt(Point p)
{
    // The control asked is not itself filtered (a form may be hit-tested
    // before it is shown); its children are.
    if (p.x < 0 || p.y < 0 || p.x >= ClientWidth() || p.y >= ClientHeight()) {
        return nullptr;
    }
    if (HasChildrenArea()) {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            Control* child = *it;
            if (child->visible_ && child->enabled_ && child->bounds_.Contains(p)) {
                if (Control* hit = child->ControlAt({p.x - child->Left(), p.y - child->Top()}); hit != nullptr) {
                    return hit;
                }
            }
        }
    }
    return this;
}

// --- default behaviour per event kind ------------------------------------------

void Control::KeyDown(KeyEvent&) {}
void Control::KeyUp(KeyEvent&) {}
void Control::TextInput(const TextEvent&) {}
void Control::MouseDown(const MouseEvent&) {}

void Control::MouseUp(const MouseEvent& e)
{
    // A left release inside the control that got the press is a click.
    if (e.button == MouseButton::Left && e.x >= 0 && e.y >= 0 && e.x < Width() && e.y < Height()) {
        Click();
    }
}

void Control::FocusEnter()
{
    if (OnEnter) {
        NotifyHandler handler = OnEnter;
        handler(*this);
    }
}

void Control::FocusExit()
{
    if (OnExit) {
        NotifyHandler handler = OnExit;
        handler(*this);
    }
}

void Control::Resized()
{
    if (OnResize) {
        NotifyHandler handler = OnResize;
        handler(*this);
    }
}

}  // namespace tk
