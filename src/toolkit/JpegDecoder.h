// JPEG pictures decoded from memory with libjpeg: read the header, start the
// decompression, read the scan lines, finish. Errors raise PictureError; the
// library's default handler (which exits) is never used.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/Bitmap.h"
#include "toolkit/PictureError.h"

namespace tk {

Bitmap DecodeJpeg(const uint8_t* data, size_t size);

}  // namespace tk
