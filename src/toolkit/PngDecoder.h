// PNG pictures decoded from memory with libpng, within the bounds of
// PictureLimits.h, checked before anything is allocated. Errors raise
// PictureError.
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/Bitmap.h"
#include "toolkit/JpegDecoder.h"
#include "toolkit/PictureError.h"

namespace tk {

/// Whether the bytes start as a PNG file does.
bool LooksLikePng(const uint8_t* data, size_t size);

/// The picture at the size `fit` gives for its full size (empty `fit`: its
/// full size).
Bitmap DecodePng(const uint8_t* data, size_t size, const PictureFit& fit = {});

}  // namespace tk
