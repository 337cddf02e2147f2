// Placeholder until the PNG decoder is built.
#include "toolkit/PngDecoder.h"

namespace tk {

bool LooksLikePng(const uint8_t*, size_t)
{
    return false;
}

Bitmap DecodePng(const uint8_t*, size_t, const PictureFit&)
{
    throw PictureError("PNG pictures are not read yet");
}

}  // namespace tk
