// Writes a bitmap to a PNG file (libpng), for screenshots.
#pragma once

#include <string>

#include "toolkit/Bitmap.h"

namespace tk {

/// Writes through a temporary file renamed over `path` at the end; false
/// when the file cannot be written (what was there then stays).
bool WritePng(const Bitmap& bitmap, const std::string& path);

/// True when the file at `path` begins with the PNG signature.
bool IsPngFile(const std::string& path);

}  // namespace tk
