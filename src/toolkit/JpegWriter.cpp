// JPEG encoding with libjpeg into memory. As for decoding, libjpeg's errors
// jump back out of the library (setjmp/longjmp) to a frame of plain data.
#include "toolkit/JpegWriter.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "toolkit/JpegLibrary.h"

namespace tk {

namespace {

// libjpeg-turbo reads the bitmap's 0xAARRGGBB words as they lie in memory,
// skipping the alpha byte.
constexpr J_COLOR_SPACE kBitmapOrder = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

struct ErrorManager {
    jpeg_error_mgr base;  // first, so libjpeg's pointer is also ours
    std::jmp_buf jump;
};

[[noreturn]] void OnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void OutputMessage(j_common_ptr) {}

/// Encodes into a buffer libjpeg allocates (freed by the caller, also on
/// failure); false on failure.
bool Compress(const Bitmap& bitmap, int quality, unsigned char** out, unsigned long* outSize)
{
    const JpegLibrary* const lib = JpegLibrary::Get();
    if (lib == nullptr) return false;
    const JpegLibrary& jpeg = *lib;
    jpeg_compress_struct cinfo;
    ErrorManager err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg.stdError(&err.base);
    err.base.error_exit = OnError;
    err.base.output_message = OutputMessage;
    if (setjmp(err.jump)) {
        jpeg.destroyCompress(&cinfo);
        return false;
    }
    jpeg.createCompress(&cinfo, JPEG_LIB_VERSION, sizeof cinfo);
    jpeg.memDest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(bitmap.Width());
    cinfo.image_height = static_cast<JDIMENSION>(bitmap.Height());
    cinfo.input_components = 4;
    cinfo.in_color_space = kBitmapOrder;
    jpeg.setDefaults(&cinfo);
    // Baseline tables; optimised Huffman tables are still baseline, and smaller.
    jpeg.setQuality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg.startCompress(&cinfo, TRUE);
    const uint32_t* pixels = bitmap.Pixels().data();
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row[1] = {reinterpret_cast<JSAMPROW>(
            const_cast<uint32_t*>(pixels + static_cast<size_t>(cinfo.next_scanline) * bitmap.Width()))};
        jpeg.writeScanlines(&cinfo, row, 1);
    }
    jpeg.finishCompress(&cinfo);
    jpeg.destroyCompress(&cinfo);
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality)
{
    if (bitmap.Empty()) return {};
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    std::vector<uint8_t> jpeg;
    if (Compress(bitmap, quality, &out, &outSize) && out != nullptr) jpeg.assign(out, out + outSize);
    std::free(out);
    return jpeg;
}

}  // namespace tk
