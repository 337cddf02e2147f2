// Arbitrary bytes as a PNG picture: decoding from memory at its full size
// and at the size a picture box shows it (averaged while read, then one
// exact step), and scaling what decodes. A broken picture must raise
// PictureError and nothing else; a decoded one must have as many pixels as
// it says, all of them opaque.
#include <cstddef>
#include <cstdint>

#include "DecodedPictureCheck.h"
#include "toolkit/PngDecoder.h"

namespace {

void CheckOpaque(const tk::Bitmap& picture)
{
    for (const uint32_t pixel : picture.Pixels()) fuzzcheck::Check(pixel >> 24 == 0xFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tk::PictureFit fit = fuzzcheck::SmallBox;
    try {
        const tk::Bitmap boxed = tk::DecodePng(data, size, fit);
        fuzzcheck::CheckDecodedPicture(boxed);
        fuzzcheck::Check(boxed.Width() <= 100 && boxed.Height() <= 75);
        CheckOpaque(boxed);
    } catch (const tk::PictureError&) {
    }
    tk::Bitmap picture;
    try {
        picture = tk::DecodePng(data, size);
    } catch (const tk::PictureError&) {
        return 0;
    }
    fuzzcheck::CheckDecodedPicture(picture);
    CheckOpaque(picture);
    return 0;
}
