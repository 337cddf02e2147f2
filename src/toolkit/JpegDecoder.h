// JPEG pictures decoded from memory with libjpeg: read the header, start the
// decompression, read the scan lines, finish. Errors raise PictureError; the
// library's default handler (which exits) is never used. The header is
// checked against the bounds of PictureLimits.h before anything is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "toolkit/Bitmap.h"
#include "toolkit/PictureError.h"
#include "toolkit/Types.h"

namespace tk {

/// The size a picture of the given full size is shown at. An empty size
/// means its full size.
using PictureFit = std::function<Size(Size full)>;

/// Whether the bytes start as a JPEG file does (a start-of-image marker and
/// the next marker's first byte).
bool LooksLikeJpeg(const uint8_t* data, size_t size);

/// The picture at its full size.
Bitmap DecodeJpeg(const uint8_t* data, size_t size);

/// The picture at the size `fit` gives for its full size: libjpeg decodes it
/// at the smallest of its fast reduced sizes (1/8, 1/4, 1/2 a side) not
/// below that size, and one scaling step (BitmapScaling) makes it exactly
/// that size. A huge picture shown small thus never needs its full-size
/// buffer.
Bitmap DecodeJpeg(const uint8_t* data, size_t size, const PictureFit& fit);

}  // namespace tk
