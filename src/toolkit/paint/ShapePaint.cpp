// The painting of a shape with its pen and brush. The outline is kept inside
// the control: the figure is inset by half the pen width, so a pen of width w
// covers exactly the outer w pixels of the control on every side.
#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/Shape.h"

namespace tk {

void Shape::Paint(Canvas& canvas)
{
    canvas.pen = GetPen();
    canvas.brush = GetBrush();
    const int penWidth = std::max(GetPen().width, 0);
    int x = penWidth / 2;
    int y = x;
    int w = Width() - penWidth + 1;
    int h = Height() - penWidth + 1;
    if (penWidth == 0) {
        --w;
        --h;
    }
    if (w <= 0 || h <= 0) return;
    const ShapeType type = GetShape();
    if (type == ShapeType::Square || type == ShapeType::Circle) {
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    const Rect r{x, y, x + w, y + h};
    switch (type) {
    case ShapeType::Rectangle:
    case ShapeType::Square: canvas.Rectangle(r); break;
    case ShapeType::RoundRect: {
        const int corner = std::min(w, h) / 4;
        canvas.RoundRect(r, corner, corner);
        break;
    }
    case ShapeType::Ellipse:
    case ShapeType::Circle: canvas.Ellipse(r); break;
    }
}

}  // namespace tk
