// Arbitrary bytes as a JPEG picture: decoding from memory and, for what
// decodes, scaling to a smaller and a larger size as a picture control does.
// A broken picture must raise PictureError and nothing else; a decoded one
// must have as many pixels as it says.
#include <cstddef>
#include <cstdint>

#include "toolkit/BitmapScaling.h"
#include "toolkit/JpegDecoder.h"
#include "toolkit/PictureLimits.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tk::Bitmap picture;
    try {
        picture = tk::DecodeJpeg(data, size);
    } catch (const tk::PictureError&) {
        return 0;
    }
    Check(picture.Width() >= 0 && picture.Height() >= 0);
    Check(static_cast<uint64_t>(picture.Width()) * static_cast<uint64_t>(picture.Height()) <= tk::kMaxPicturePixels);
    Check(picture.Pixels().size() == static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()));
    // Scaling costs the destination's size: keep it small so that big
    // pictures do not slow the run down.
    if (!picture.Empty()) {
        const tk::Bitmap smaller = tk::ScalePart(picture, 17, 9, tk::Rect{0, 0, 17, 9});
        Check(smaller.Width() == 17 && smaller.Height() == 9);
        const tk::Bitmap part = tk::ScalePart(picture, 64, 48, tk::Rect{10, 5, 30, 20});
        Check(part.Width() == 20 && part.Height() == 15);
    }
    return 0;
}
