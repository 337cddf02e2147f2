// Scaling of pictures in software: area averaging when shrinking, bilinear
// when enlarging. Done here rather than by the renderer so that a clipped
// part of a stretched picture lands on exactly the pixels it would cover
// unclipped. Works row by row: besides the result it keeps a few rows of the
// part's width, whatever the size of the source.
#pragma once

#include <cstdint>

#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace tk {

/// Pixels held elsewhere, 0xAARRGGBB, row by row from the top, `width` a row.
struct PixelView {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

/// The part `part` (in destination pixels, within 0..destWidth x
/// 0..destHeight) of the picture scaled to destWidth x destHeight.
Bitmap ScalePart(const Bitmap& picture, int destWidth, int destHeight, const Rect& part);
Bitmap ScalePart(PixelView picture, int destWidth, int destHeight, const Rect& part);

}  // namespace tk
