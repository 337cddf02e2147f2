// Shapes: pen and brush of a drawn rectangle, square, rounded rectangle or ellipse.
#include "toolkit/Shape.h"

#include <algorithm>

namespace tk {

// Holds a shape's drawing settings and requests a repaint only when one really changes. The colour
// and width setters edit a copy and pass it to SetPen or SetBrush, so the comparison and the
// Invalidate call stay in one place.
Shape::Shape(Component& owner) : Control(owner, ComponentKind::Shape)
{
    SetParentColor(true);
}

void Shape::SetPen(const Pen& p)
{
    if (!(p == pen_)) {
        pen_ = p;
        Invalidate();
    }
}

void Shape::SetPenColor(TColor c)
{
    Pen p = pen_;
    p.color = c;
    SetPen(p);
}

void Shape::SetPenWidth(int w)
{
    Pen p = pen_;
    // Negative widths become 0: -3 is stored as 0.
    p.width = std::max(w, 0);
    SetPen(p);
}

void Shape::SetBrush(const Brush& b)
{
    if (!(b == brush_)) {
        brush_ = b;
        Invalidate();
    }
}

void Shape::SetBrushColor(TColor c)
{
    Brush b = brush_;
    b.color = c;
    SetBrush(b);
}

void Shape::SetShape(ShapeType s)
{
    if (s != shape_) {
        shape_ = s;
        Invalidate();
    }
}

}  // namespace tk
