// Paints a control tree onto a canvas: each visible control at its place,
// clipped to its parent, children in z-order, open drop-down lists last.
#pragma once

#include "toolkit/Types.h"

namespace tk {

class Canvas;
class Control;

/// Paints `root` (whether or not it is visible itself) with its top-left
/// corner at the canvas's device origin, within the canvas's clip. A framed
/// form's children lie inside its frame and caption bar; a window that shows
/// only the client area sets the origin to minus that offset.
void PaintTree(Control& root, Canvas& canvas);
/// Paints only the part of it inside `deviceRegion`, as it looks there when
/// all of it is painted.
void PaintTreePart(Control& root, Canvas& canvas, const Rect& deviceRegion);

}  // namespace tk
