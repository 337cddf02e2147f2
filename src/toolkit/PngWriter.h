// Writes a bitmap to a PNG file (libpng), for screenshots.
#pragma once

#include <string>

#include "toolkit/Bitmap.h"

namespace tk {

/// False when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace tk
