// Windows bitmaps (.bmp) decoded from memory. Errors raise PictureError.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/Bitmap.h"
#include "toolkit/PictureError.h"

namespace tk {

Bitmap DecodeBmp(const uint8_t* data, size_t size);

}  // namespace tk
