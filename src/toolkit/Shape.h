// A shape: a rectangle (or rounded rectangle, ellipse) drawn with pen and brush.
#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

namespace tk {

// Declares a control that draws one figure from a pen, a brush and a figure kind, which callers
// read by reference or value but change only through setters, so that a change can trigger a
// repaint.
enum class ShapeType { Rectangle, Square, RoundRect, Ellipse, Circle };

class Shape : public Control {
public:
    explicit Shape(Component& owner);

    const Pen& GetPen() const { return pen_; }
    void SetPen(const Pen& p);
    void SetPenColor(TColor c);
    void SetPenWidth(int w);
    const Brush& GetBrush() const { return brush_; }
    void SetBrush(const Brush& b);
    void SetBrushColor(TColor c);
    ShapeType GetShape() const { return shape_; }
    void SetShape(ShapeType s);

    void Paint(Canvas& canvas) override;
    // Makes the tree painter stop after this control's own Paint, without walking any children.
    bool HasChildrenArea() const override { return false; }

private:
    Pen pen_;
    Brush brush_;
    ShapeType shape_ = ShapeType::Rectangle;
};

}  // namespace tk
