// Arbitrary bytes as a JPEG picture: decoding from memory and, for what
// decodes, scaling to a smaller and a larger size as a picture control does.
// A broken picture must raise PictureError and nothing else; a decoded one
// must have as many pixels as it says.
#include <cstddef>
#include <cstdint>

#include "DecodedPictureCheck.h"
#include "toolkit/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tk::Bitmap picture;
    try {
        picture = tk::DecodeJpeg(data, size);
    } catch (const tk::PictureError&) {
        return 0;
    }
    fuzzcheck::CheckDecodedPicture(picture);
    if (!picture.Empty()) {
        const tk::Bitmap part = tk::ScalePart(picture, 64, 48, tk::Rect{10, 5, 30, 20});
        fuzzcheck::Check(part.Width() == 20 && part.Height() == 15);
    }
    return 0;
}
