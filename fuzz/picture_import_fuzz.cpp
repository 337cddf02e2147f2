// Arbitrary bytes as a photo given for an own word: recognised, decoded,
// turned upright, reduced and encoded again, or refused with a reason. What
// is taken is a JPEG of the size it says, at most the stored side a side.
#include <cstddef>
#include <cstdint>
#include <variant>

#include "DecodedPictureCheck.h"
#include "common/OwnWord.h"
#include "toolkit/JpegDecoder.h"
#include "words/PictureImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const host::PictureImport import = host::ImportPicture(data, size);
    if (const auto* refusal = std::get_if<host::Refusal>(&import)) {
        fuzzcheck::Check(!refusal->polish.empty() && !refusal->english.empty());
        return 0;
    }
    const auto& picture = std::get<host::ImportedPicture>(import);
    fuzzcheck::Check(picture.width >= 1 && picture.width <= host::kOwnPictureSide);
    fuzzcheck::Check(picture.height >= 1 && picture.height <= host::kOwnPictureSide);
    const tk::Bitmap stored = tk::DecodeJpeg(picture.jpeg.data(), picture.jpeg.size());
    fuzzcheck::Check(stored.Width() == picture.width && stored.Height() == picture.height);
    return 0;
}
