// What every decoded picture must satisfy, for the picture fuzz targets: no
// more pixels than the limit, as many pixels as it says, and scaling works.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "toolkit/Bitmap.h"
#include "toolkit/BitmapScaling.h"
#include "toolkit/JpegDecoder.h"
#include "toolkit/PictureLimits.h"

namespace fuzzcheck {

inline void Check(bool ok)
{
    if (!ok) __builtin_trap();
}

/// Checks a decoded picture and scales it to a small size (scaling costs the
/// destination's size, so big pictures do not slow the run down).
inline void CheckDecodedPicture(const tk::Bitmap& picture)
{
    Check(picture.Width() >= 0 && picture.Height() >= 0);
    Check(static_cast<uint64_t>(picture.Width()) * static_cast<uint64_t>(picture.Height()) <= tk::kMaxPicturePixels);
    Check(picture.Pixels().size() == static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()));
    if (!picture.Empty()) {
        const tk::Bitmap smaller = tk::ScalePart(picture, 17, 9, tk::Rect{0, 0, 17, 9});
        Check(smaller.Width() == 17 && smaller.Height() == 9);
    }
}

/// A box of 100 x 75 that keeps the picture's proportions, for the decoders'
/// reduced decoding.
inline tk::Size SmallBox(tk::Size full)
{
    const int width = std::min(full.cx, 100);
    const int height = std::min(full.cy, 75);
    return full.cx * height > full.cy * width ? tk::Size{width, std::max(1, full.cy * width / full.cx)}
                                              : tk::Size{std::max(1, full.cx * height / full.cy), height};
}

}  // namespace fuzzcheck
