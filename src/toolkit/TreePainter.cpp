// Paints a control tree: each visible control at its place, clipped to its
// own rectangle and its parents' client areas, children in z-order, and the
// open drop-down lists last so that they lie over everything.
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
    if (!IsEmpty(painted)) {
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
    const Point offset = ClientOffset(c);
    const Point client{origin.x + offset.x, origin.y + offset.y};
    const Rect clientClip = Intersect(clip,
                                      {client.x, client.y, client.x + c.ClientWidth(), client.y + c.ClientHeight()});
    if (IsEmpty(clientClip)) return;
    // Copied: painting must not change the tree, but a copy keeps the walk
    // safe should a paint method do so anyway.
    const std::vector<Control*> children = c.Children();
    for (Control* child : children)
        if (child && child->Visible())
            PaintControl(*child, canvas, {client.x + child->Left(), client.y + child->Top()}, clientClip, region,
                         lists);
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
