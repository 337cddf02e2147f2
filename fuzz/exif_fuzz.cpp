// Arbitrary bytes as a JPEG's segments, a PNG's chunks and an Exif block:
// the orientation read from each is one of the eight, whatever the data,
// and turning a picture by it gives the picture's pixels.
#include <cstddef>
#include <cstdint>

#include "DecodedPictureCheck.h"
#include "toolkit/BitmapOrientation.h"
#include "toolkit/ExifOrientation.h"

namespace {

void CheckTurning(tk::ExifOrientation orientation)
{
    const int value = static_cast<int>(orientation);
    fuzzcheck::Check(value >= 1 && value <= 8);
    tk::Bitmap stored(3, 2);
    for (int i = 0; i < 6; ++i) stored.Pixels()[static_cast<size_t>(i)] = 0xFF000000u | static_cast<uint32_t>(i);
    const tk::Bitmap upright = tk::Upright(stored, orientation);
    fuzzcheck::Check(value >= 5 ? upright.Width() == 2 && upright.Height() == 3
                                : upright.Width() == 3 && upright.Height() == 2);
    uint32_t seen = 0;
    for (const uint32_t pixel : upright.Pixels()) seen |= 1u << (pixel & 0xFF);
    fuzzcheck::Check(seen == 0x3F);  // every stored pixel once
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckTurning(tk::JpegExifOrientation(data, size));
    CheckTurning(tk::PngExifOrientation(data, size));
    CheckTurning(tk::ExifBlockOrientation(data, size));
    return 0;
}
