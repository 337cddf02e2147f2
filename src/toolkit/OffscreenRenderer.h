// Draws a form (or any control with its children) off-screen, with the same
// drawing code the windows use, into a bitmap or a PNG file.
#pragma once

#include <string>

#include "toolkit/Bitmap.h"

namespace tk {

class Control;

/// The control and its visible children, at the control's size.
Bitmap RenderToBitmap(Control& control);
/// False when the file cannot be written.
bool RenderToPng(Control& control, const std::string& path);

}  // namespace tk
