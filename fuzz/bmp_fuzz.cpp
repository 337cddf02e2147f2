// Arbitrary bytes as a Windows bitmap: decoding from memory and, for what
// decodes, scaling as a picture control does. A broken bitmap must raise
// PictureError and nothing else; a decoded one must have as many pixels as
// it says.
#include <cstddef>
#include <cstdint>

#include "toolkit/BitmapScaling.h"
#include "toolkit/BmpDecoder.h"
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
        picture = tk::DecodeBmp(data, size);
    } catch (const tk::PictureError&) {
        return 0;
    }
    Check(static_cast<uint64_t>(picture.Width()) * static_cast<uint64_t>(picture.Height()) <= tk::kMaxPicturePixels);
    Check(picture.Pixels().size() == static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height()));
    if (!picture.Empty()) {
        const tk::Bitmap smaller = tk::ScalePart(picture, 13, 7, tk::Rect{0, 0, 13, 7});
        Check(smaller.Width() == 13 && smaller.Height() == 7);
    }
    return 0;
}
