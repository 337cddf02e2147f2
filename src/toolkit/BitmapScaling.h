// Scaling of pictures in software: area averaging when shrinking, bilinear
// when enlarging. Done here rather than by the renderer so that a clipped
// part of a stretched picture lands on exactly the pixels it would cover
// unclipped.
#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace tk {

/// The part `part` (in destination pixels, within 0..destWidth x
/// 0..destHeight) of the picture scaled to destWidth x destHeight.
Bitmap ScalePart(const Bitmap& picture, int destWidth, int destHeight, const Rect& part);

}  // namespace tk
