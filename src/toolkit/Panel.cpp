// Panels: containers with bevels, a border and an aligned caption.
#include "toolkit/Panel.h"

#include <algorithm>

namespace tk {

// Keeps a panel's bevel, border and caption settings and asks for a repaint only when a setter
// really changes one; the frame's thickness is worked out from them on demand.
Panel::Panel(Component& owner, ComponentKind kind) : Control(owner, kind) {}

void Panel::SetBevelInner(Bevel b)
{
    if (b != bevelInner_) {
        bevelInner_ = b;
        Invalidate();
    }
}

void Panel::SetBevelOuter(Bevel b)
{
    if (b != bevelOuter_) {
        bevelOuter_ = b;
        Invalidate();
    }
}

void Panel::SetBevelWidth(int w)
{
    // Clamped before the comparison, so passing 0 when the width is 1 repaints nothing.
    w = std::max(w, 1);
    if (w != bevelWidth_) {
        bevelWidth_ = w;
        Invalidate();
    }
}

void Panel::SetBorderWidth(int w)
{
    w = std::max(w, 0);
    if (w != borderWidth_) {
        borderWidth_ = w;
        Invalidate();
    }
}

void Panel::SetCaptionAlignment(Alignment a)
{
    if (a != alignment_) {
        alignment_ = a;
        Invalidate();
    }
}

// Any bevel but None, Space included, adds the bevel width: border 2, width 1 and both bevels set
// give 4.
int Panel::FrameThickness() const
{
    int t = borderWidth_;
    if (bevelOuter_ != Bevel::None) {
        t += bevelWidth_;
    }
    if (bevelInner_ != Bevel::None) {
        t += bevelWidth_;
    }
    return t;
}

}  // namespace tk
