// Paints a control tree onto a canvas: each visible control at its place,
// clipped to its parent, children in z-order, open drop-down lists last.
#pragma once

namespace tk {

class Canvas;
class Control;

/// Paints `root` with its top-left corner at the canvas's device origin.
void PaintTree(Control& root, Canvas& canvas);

}  // namespace tk
