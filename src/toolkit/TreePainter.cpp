// Paints a control tree: each visible control at its place, clipped to its
// own rectangle and its parents' client areas, children in z-order, and the
// open drop-down lists last so that they lie over everything. What an opaque
// child covers of the part being painted is not painted beneath it.
#include "toolkit/TreePainter.h"

#include <algorithm>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Control.h"
#include "toolkit/Form.h"

namespace tk {

namespace {

Rect Intersect(const Rect& a, const Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

/// Where a control's children start, from its top-left corner: a framed
/// form's client area lies inside its frame and caption bar.
Point ClientOffset(const Control& c)
{
    if (c.Kind() != ComponentKind::Form) return {};
    const auto& form = static_cast<const Form&>(c);
    return {form.BorderThickness(), form.BorderThickness() + form.CaptionHeight()};
}

struct OpenList {
    ComboBox* combo;
    Point formClientOrigin;  // device position of the form's client area
};

bool Contains(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// The topmost visible opaque child of `c` that covers all of `painted`
/// (device pixels), whose client area starts at `client` and is clipped to
/// `clientClip`: what lies beneath it there is hidden, so neither `c` nor
/// the children below that one need painting.
const Control* CoveringChild(const Control& c, Point client, const Rect& clientClip, const Rect& painted)
{
    if (IsEmpty(painted) || !Contains(clientClip, painted)) return nullptr;
    const std::vector<Control*>& children = c.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Control* child = *it;
        if (child == nullptr || !child->Visible() || !child->Opaque()) continue;
        const Rect place{client.x + child->Left(), client.y + child->Top(), client.x + child->Left() + child->Width(),
                         client.y + child->Top() + child->Height()};
        if (Contains(place, painted)) return child;
    }
    return nullptr;
}

// `clip` decides what shows (the control's place within its parents);
// `region` is the part of the target being painted now. A control outside the
// region is walked but not painted, so that an open list over the region
// still finds its combo box.
void PaintControl(Control& c, Canvas& canvas, Point origin, const Rect& parentClip, const Rect& region,
                  std::vector<OpenList>& lists)
{
    const Rect own{origin.x, origin.y, origin.x + c.Width(), origin.y + c.Height()};
    const Rect clip = Intersect(own, parentClip);
    if (IsEmpty(clip)) return;
    const Rect painted = Intersect(clip, region);
    const Point offset = ClientOffset(c);
    const Point client{origin.x + offset.x, origin.y + offset.y};
    const Rect clientClip = Intersect(clip,
                                      {client.x, client.y, client.x + c.ClientWidth(), client.y + c.ClientHeight()});
    const Control* covering = c.HasChildrenArea() ? CoveringChild(c, client, clientClip, painted) : nullptr;
    if (!IsEmpty(painted) && covering == nullptr) {
        canvas.SetOrigin(origin);
        canvas.SetClip(painted);
        c.Paint(canvas);
    }

    if (c.Kind() == ComponentKind::ComboBox) {
        auto& combo = static_cast<ComboBox&>(c);
        if (combo.DroppedDown()) {
            const Point co = combo.ClientOrigin();
            lists.push_back({&combo, {origin.x - co.x, origin.y - co.y}});
        }
    }
    if (!c.HasChildrenArea()) return;
    if (IsEmpty(clientClip)) return;
    // Copied: painting must not change the tree, but a copy keeps the walk
    // safe should a paint method do so anyway. The children under a covering
    // one are still walked, painting nothing, for their open lists.
    const std::vector<Control*> children = c.Children();
    const Rect none{};
    bool hidden = covering != nullptr;
    for (Control* child : children) {
        if (child == covering) hidden = false;
        if (child && child->Visible())
            PaintControl(*child, canvas, {client.x + child->Left(), client.y + child->Top()}, clientClip,
                         hidden ? none : region, lists);
    }
}

}  // namespace

void PaintTree(Control& root, Canvas& canvas)
{
    PaintTreePart(root, canvas, canvas.Clip());
}

void PaintTreePart(Control& root, Canvas& canvas, const Rect& deviceRegion)
{
    // The root is drawn whatever its own visibility (a form is pictured
    // before it is shown); below it, hidden controls and their children are not.
    const Point origin = canvas.Origin();
    const Rect clip = canvas.Clip();
    const Rect region = Intersect(clip, deviceRegion);
    std::vector<OpenList> lists;
    PaintControl(root, canvas, origin, clip, region, lists);
    if (!IsEmpty(region)) {
        for (const OpenList& list : lists) {
            canvas.SetOrigin(list.formClientOrigin);
            canvas.SetClip(region);
            list.combo->PaintDropDown(canvas);
        }
    }
    canvas.SetOrigin(origin);
    canvas.SetClip(clip);
}

}  // namespace tk
