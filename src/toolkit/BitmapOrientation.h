// A picture turned and mirrored upright from the way a camera stored it.
#pragma once

#include "toolkit/Bitmap.h"
#include "toolkit/ExifOrientation.h"

namespace tk {

/// The upright picture of `stored`, whose pixels lie as `orientation` says;
/// width and height swap for the orientations turned by 90 degrees.
Bitmap Upright(const Bitmap& stored, ExifOrientation orientation);

}  // namespace tk
