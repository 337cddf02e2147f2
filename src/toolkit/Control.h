// A control: a component with a parent that shows it, ordered children
// (creation order = z-order; the last is on top), bounds in pixels, looks and
// handlers. One dispatch per event kind filters by visible/enabled state and
// calls one virtual per kind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/Component.h"
#include "toolkit/Events.h"
#include "toolkit/Font.h"
#include "toolkit/Types.h"

namespace tk {

class Canvas;
class Form;

class Control : public Component {
public:
    using NotifyHandler = std::function<void(Control& sender)>;
    using KeyHandler = std::function<void(Control& sender, KeyEvent& event)>;
    using MouseHandler = std::function<void(Control& sender, const MouseEvent& event)>;

    Control(Component& owner, ComponentKind kind = ComponentKind::Control);
    Control(Application& app, ComponentKind kind);
    ~Control() override;

    // --- tree ------------------------------------------------------------
    Control* Parent() const { return parent_; }
    /// Puts the control into a new parent (at the top of its z-order), or
    /// takes it out of the tree with null.
    void SetParent(Control* parent);
    const std::vector<Control*>& Children() const { return children_; }
    /// Moves to the end of the parent's children (drawn last, hit first).
    void BringToFront();
    /// Moves to the start of the parent's children.
    void SendToBack();
    /// The form this control is on (itself for a form), or null.
    Form* ParentForm() const;
    /// This control is `ancestor` or lies somewhere inside it.
    bool IsInside(const Control& ancestor) const;

    // --- bounds ----------------------------------------------------------
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    Rect BoundsRect() const { return bounds_; }
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    /// Sets all four; negative sizes become 0. Runs the resize handling when
    /// the size changed.
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }
    virtual void SetClientWidth(int v) { SetWidth(v); }
    virtual void SetClientHeight(int v) { SetHeight(v); }
    /// Top-left corner of the client area in form client coordinates.
    Point ClientOrigin() const;
    /// Converts a point from this control's client coordinates to its form's.
    Point ClientToForm(Point p) const;

    // --- state and looks -------------------------------------------------
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    /// Visible itself and every parent visible.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    /// Enabled itself and every parent enabled.
    bool EnabledInTree() const;

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    /// The colour drawn: the parent's when ParentColor is set.
    TColor EffectiveColor() const;

    const Font& GetFont() const { return font_; }
    /// Changes the font; clears ParentFont. Children with ParentFont follow.
    void SetFont(const Font& f);
    Font& FontRef() { return font_; }  // edit, then call FontChanged()
    void FontChanged();
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool v);

    const std::string& Caption() const { return text_; }
    virtual void SetCaption(const std::string& text);
    /// Text and Caption are one property, as in the toolkit.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { SetCaption(text); }

    Cursor GetCursor() const { return cursor_; }
    void SetCursor(Cursor c) { cursor_ = c; }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& h) { hint_ = h; }
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v) { showHint_ = v; }
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int v) { tabOrder_ = v; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }

    /// Can take the keyboard focus (edits, buttons, check boxes, lists ...).
    virtual bool CanFocus() const { return false; }
    bool Focused() const;
    /// Gives the control the keyboard focus within its form (runs exit of the
    /// old focus, then enter of this one).
    void SetFocus();

    /// Marks the control's place on its form as changed: the next frame of
    /// a window repaints it (the whole form for a form).
    void Invalidate();

    /// Programmatic click, as the user's click would do (runs OnClick).
    virtual void Click();

    // --- handlers, as the screens wire them ---------------------------------
    NotifyHandler OnClick;
    NotifyHandler OnChange;
    NotifyHandler OnEnter;
    NotifyHandler OnExit;
    NotifyHandler OnResize;
    KeyHandler OnKeyDown;
    KeyHandler OnKeyUp;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    MouseHandler OnMouseMove;

    // --- dispatch (used by the application's input routing) -----------------
    // Input for a control that is disabled, or inside a disabled parent, is
    // dropped here. Keys reach the public handler first (it may swallow them
    // by setting the key to 0), then the control's own behaviour; mouse
    // presses and moves run the behaviour first, then the handler; on a
    // release the handler runs before the click the release makes.
    void DispatchKeyDown(KeyEvent& e);
    void DispatchKeyUp(KeyEvent& e);
    void DispatchText(const TextEvent& e);
    void DispatchMouseDown(const MouseEvent& e);
    void DispatchMouseUp(const MouseEvent& e);
    void DispatchMouseMove(const MouseEvent& e);
    /// Whether the control took the wheel's turn.
    bool DispatchMouseWheel(int steps) { return MouseWheel(steps); }
    void DispatchEnter();
    void DispatchExit();

    /// The topmost visible, enabled control at a point of this control's
    /// client area (walking children backwards), or this control, or null
    /// when the point is outside. This control's own state is not asked.
    Control* ControlAt(Point clientPoint);

    /// Draws the control (not its children) with the canvas origin at its
    /// top-left corner.
    virtual void Paint(Canvas& canvas);
    /// Whether Paint covers every pixel of the control's rectangle, so that
    /// nothing beneath it shows there (what is beneath is then not painted).
    virtual bool Opaque() const { return false; }
    /// Whether the control's children are drawn and hit-tested.
    virtual bool HasChildrenArea() const { return true; }

protected:
    virtual void KeyDown(KeyEvent& e);
    virtual void KeyUp(KeyEvent& e);
    virtual void TextInput(const TextEvent& e);
    virtual void MouseDown(const MouseEvent& e);
    virtual void MouseUp(const MouseEvent& e);
    virtual void MouseMove(const MouseEvent&) {}
    /// `steps` notches of the wheel, positive away from the user; true when taken.
    virtual bool MouseWheel(int /*steps*/) { return false; }
    virtual void FocusEnter();
    virtual void FocusExit();
    /// After the size changed.
    virtual void Resized();
    /// After the font changed (own or inherited).
    virtual void FontUpdated() {}
    /// After the caption changed.
    virtual void CaptionUpdated() {}
    /// Takes the control out of its parent and its form's focus, then destroys
    /// what it owns and its remaining child controls (through their owners).
    /// Runs again harmlessly; a class whose members the children's teardown
    /// needs (the form) calls it first in its own destructor.
    void DestroyChildren();

private:
    void ApplyFont();
    void PropagateParentFont();
    void PropagateParentColor();

    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    Rect bounds_{};
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    Font font_;
    bool parentFont_ = true;
    std::string text_;
    Cursor cursor_ = Cursor::Default;
    std::string hint_;
    bool showHint_ = false;
    int tabOrder_ = 0;
    bool tabStop_ = false;
};

}  // namespace tk
