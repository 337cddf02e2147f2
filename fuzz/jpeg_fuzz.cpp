// Arbitrary bytes as a JPEG picture: decoding from memory at its full size
// and at the size a picture box shows it (libjpeg's reduced sizes and the
// exact step after them), and, for what decodes, scaling a part as a picture
// control does. A broken picture must raise PictureError and nothing else; a
// decoded one must have as many pixels as it says.
#include <cstddef>
#include <cstdint>

#include "DecodedPictureCheck.h"
#include "toolkit/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tk::PictureFit fit = fuzzcheck::SmallBox;
    try {
        const tk::Bitmap boxed = tk::DecodeJpeg(data, size, fit);
        fuzzcheck::CheckDecodedPicture(boxed);
        fuzzcheck::Check(boxed.Width() <= 100 && boxed.Height() <= 75);
    } catch (const tk::PictureError&) {
    }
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
