// Arbitrary bytes as a Windows bitmap: decoding from memory and, for what
// decodes, scaling as a picture control does. A broken bitmap must raise
// PictureError and nothing else; a decoded one must have as many pixels as
// it says.
#include <cstddef>
#include <cstdint>

#include "DecodedPictureCheck.h"
#include "toolkit/BmpDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tk::Bitmap picture;
    try {
        picture = tk::DecodeBmp(data, size);
    } catch (const tk::PictureError&) {
        return 0;
    }
    fuzzcheck::CheckDecodedPicture(picture);
    return 0;
}
