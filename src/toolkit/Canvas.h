// A drawing surface: what painting code draws with. One implementation over
// SDL's 2-D renderer serves windows and off-screen pictures alike.
#pragma once

#include <string_view>

#include "toolkit/Bitmap.h"
#include "toolkit/Font.h"
#include "toolkit/Types.h"

namespace tk {

enum class PenStyle { Solid, Clear, Dash, Dot };
enum class BrushStyle { Solid, Clear };

struct Pen {
    TColor color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    TColor color = clWhite;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

/// Coordinates are relative to the origin set by the painter of the control
/// tree (the top-left corner of the control being painted); everything is
/// clipped to the clip rectangle.
class Canvas {
public:
    virtual ~Canvas() = default;

    Pen pen;
    Brush brush;
    Font font;

    /// Fills the rectangle with the brush colour (nothing for a clear brush).
    virtual void FillRect(const Rect& r) = 0;
    /// Fills with the brush and outlines with the pen, the pen centred on the
    /// rectangle's edge as the system draws it (right and bottom exclusive).
    virtual void Rectangle(const Rect& r) = 0;
    /// An ellipse inside the rectangle, filled and outlined as Rectangle does.
    virtual void Ellipse(const Rect& r) = 0;
    /// A rectangle with rounded corners (corner ellipses of the given size),
    /// filled and outlined as Rectangle does.
    virtual void RoundRect(const Rect& r, int cornerWidth, int cornerHeight) = 0;
    /// A line of the pen from a to b, b excluded.
    virtual void Line(Point a, Point b) = 0;
    /// Draws the CP1250 text with its top-left corner at (x, y) in the font
    /// colour; with a solid brush the text's box is filled first.
    virtual void TextOut(int x, int y, std::string_view cp1250Text) = 0;
    virtual Size TextExtent(std::string_view cp1250Text) = 0;
    int TextWidth(std::string_view t) { return TextExtent(t).cx; }
    int TextHeight(std::string_view t) { return TextExtent(t).cy; }
    /// Draws the bitmap scaled into the rectangle.
    virtual void StretchDraw(const Rect& r, const Bitmap& picture) = 0;
    /// Draws the bitmap unscaled with its top-left corner at (x, y).
    virtual void Draw(int x, int y, const Bitmap& picture) = 0;

    /// The origin in device pixels and the clip rectangle in device pixels.
    virtual void SetOrigin(Point deviceOrigin) = 0;
    virtual Point Origin() const = 0;
    virtual void SetClip(const Rect& deviceClip) = 0;
    virtual Rect Clip() const = 0;
};

}  // namespace tk
