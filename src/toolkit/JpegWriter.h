// Encodes a bitmap as a JPEG file in memory (libjpeg): baseline, no EXIF.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/Bitmap.h"

namespace tk {

/// The quality photos are stored at: no visible loss at a small size.
constexpr int kJpegQuality = 85;

/// The bitmap as a baseline JPEG (alpha dropped: the pictures it gets are
/// opaque); empty for an empty bitmap or when libjpeg fails.
std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality = kJpegQuality);

}  // namespace tk
