// JPEG decoding from memory with libjpeg. The library reports errors through
// an error manager; ours jumps back out of the library (setjmp/longjmp) and
// the error becomes a PictureError, so nothing exits. Warnings about damaged
// data (a truncated file among them) are errors too: libjpeg would otherwise
// pad a truncated picture with grey and call it decoded.
#include "toolkit/JpegDecoder.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "toolkit/JpegLibrary.h"
// After jpeglib.h, which JpegLibrary.h brings.
#include <jerror.h>

#include "toolkit/BitmapScaling.h"
#include "toolkit/PictureLimits.h"

namespace tk {

namespace {

// libjpeg-turbo writes 4-byte pixels in this byte order straight into the
// bitmap's 0xAARRGGBB words, with the alpha byte set to 0xFF.
constexpr J_COLOR_SPACE kBitmapOrder = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

struct ErrorManager {
    jpeg_error_mgr base;  // first, so libjpeg's pointer is also ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX + 64];
};

[[noreturn]] void OnError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->base.format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level)
{
    // Level -1 is a warning about the data; trace messages are ignored.
    // Extra bytes before a marker are harmless and common in real files.
    if (level < 0 && cinfo->err->msg_code != JWRN_EXTRANEOUS_DATA) OnError(cinfo);
}

void OutputMessage(j_common_ptr) {}

// Called by libjpeg while it reads the scans: a progressive file of very
// many scans is refused before it costs a pass for each.
void OnProgress(j_common_ptr cinfo)
{
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(err->jump, 1);
    }
}

/// What the header declares that is out of bounds: a picture larger than the
/// limits, or data too short for what it declares.
struct HeaderProblem {
    const char* text = nullptr;
    bool tooLarge = false;
};

/// What the header declares, against the bounds; no text when within them.
HeaderProblem CheckHeader(const JpegLibrary& jpeg, const jpeg_decompress_struct& cinfo, size_t size)
{
    if (cinfo.image_width == 0 || cinfo.image_height == 0) return {"the picture has no pixels"};
    if (cinfo.image_width > static_cast<unsigned>(kMaxPictureSide) ||
        cinfo.image_height > static_cast<unsigned>(kMaxPictureSide) ||
        uint64_t{cinfo.image_width} * cinfo.image_height > kMaxPicturePixels)
        return {"picture too large", true};
    uint64_t blocks = 0;
    for (int c = 0; c < cinfo.num_components; ++c)
        blocks += uint64_t{cinfo.comp_info[c].width_in_blocks} * cinfo.comp_info[c].height_in_blocks;
    if (blocks > kMaxJpegBlocksPerByte * size) return {"the data is too short for the picture's size"};
    // Several scans: libjpeg keeps every coefficient (2 bytes each) until the end.
    if (jpeg.hasMultipleScans(const_cast<j_decompress_ptr>(&cinfo)) &&
        blocks * DCTSIZE2 * sizeof(JCOEF) > kMaxJpegCoefficientBytes)
        return {"picture too large for its number of scans", true};
    return {};
}

/// Where the decoded rows go; lives outside the frame that calls setjmp.
/// Rows land in `bitmap` when they are the wanted size, else in `reduced`
/// (not filled first), which is scaled to the wanted size afterwards.
struct Target {
    const PictureFit* fit = nullptr;
    Size wanted;
    Bitmap bitmap;
    std::unique_ptr<uint32_t[]> reduced;
    Size reducedSize;
    bool tooLarge = false;  // set when the header declares more than the bounds

    uint32_t* Allocate(int width, int height)
    {
        try {
            if (wanted == Size{width, height}) {
                bitmap = Bitmap(width, height);
                return bitmap.Pixels().data();
            }
            reduced = std::make_unique_for_overwrite<uint32_t[]>(static_cast<size_t>(width) * height);
            reducedSize = {width, height};
            return reduced.get();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    Size Wanted(Size full)
    {
        if (fit != nullptr && *fit) {
            // Only ever smaller: a picture shown enlarged is kept at its own
            // size and scaled where it is drawn.
            const Size s = (*fit)(full);
            if (s.cx > 0 && s.cy > 0 && s.cx <= full.cx && s.cy <= full.cy) return s;
        }
        return full;
    }
};

/// Picks the smallest output not below `wanted` among 1/8, 1/4, 1/2 and the
/// full size: libjpeg-turbo has fast (SIMD) inverse transforms for these,
/// while the other eighths take its plain ones, which cost more than decoding
/// the full size does.
void ChooseScale(const JpegLibrary& jpeg, jpeg_decompress_struct& cinfo, Size wanted)
{
    cinfo.scale_denom = 8;
    for (unsigned num = 1; num <= 8; num *= 2) {
        cinfo.scale_num = num;
        jpeg.calcOutputDimensions(&cinfo);
        if (cinfo.output_width >= static_cast<JDIMENSION>(wanted.cx) &&
            cinfo.output_height >= static_cast<JDIMENSION>(wanted.cy))
            return;
    }
}

/// CMYK as libjpeg gives it, made 0xFFRRGGBB in place.
void CmykToArgb(uint32_t* pixels, size_t count, bool inverted)
{
    auto* bytes = reinterpret_cast<uint8_t*>(pixels);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = bytes + i * 4;
        unsigned c = p[0], m = p[1], y = p[2], k = p[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        pixels[i] = 0xFF000000u | ((c * k / 255) << 16) | ((m * k / 255) << 8) | (y * k / 255);
    }
}

/// Runs the decompression. Only plain data lives in this frame, so the jump
/// back from the library skips no destructor. Returns false with the message
/// filled in on failure.
bool Decompress(const uint8_t* data, size_t size, Target& target, char* message, size_t messageSize)
{
    const JpegLibrary* const lib = JpegLibrary::Get();
    if (lib == nullptr) {
        std::snprintf(message, messageSize, "JPEG: libjpeg.so.62 cannot be opened");
        return false;
    }
    const JpegLibrary& jpeg = *lib;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    jpeg_progress_mgr progress;
    std::memset(&cinfo, 0, sizeof cinfo);
    std::memset(&progress, 0, sizeof progress);
    cinfo.err = jpeg.stdError(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    err.base.output_message = OutputMessage;
    err.message[0] = '\0';
    progress.progress_monitor = OnProgress;

    if (setjmp(err.jump)) {
        std::snprintf(message, messageSize, "JPEG: %s", err.message);
        jpeg.destroyDecompress(&cinfo);
        return false;
    }

    jpeg.createDecompress(&cinfo, JPEG_LIB_VERSION, sizeof cinfo);
    cinfo.progress = &progress;
    jpeg.memSrc(&cinfo, data, static_cast<unsigned long>(size));
    jpeg.readHeader(&cinfo, TRUE);
    if (const HeaderProblem problem = CheckHeader(jpeg, cinfo, size); problem.text != nullptr) {
        std::snprintf(message, messageSize, "JPEG: %s (%ux%u)", problem.text, cinfo.image_width, cinfo.image_height);
        target.tooLarge = problem.tooLarge;
        jpeg.destroyDecompress(&cinfo);
        return false;
    }

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : kBitmapOrder;
    target.wanted = target.Wanted({static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height)});
    ChooseScale(jpeg, cinfo, target.wanted);
    jpeg.startDecompress(&cinfo);

    const int width = static_cast<int>(cinfo.output_width);
    const int height = static_cast<int>(cinfo.output_height);
    uint32_t* const out = cinfo.output_components == 4 ? target.Allocate(width, height) : nullptr;
    if (out == nullptr) {
        std::snprintf(message, messageSize, "JPEG: cannot decode a picture of %dx%d with %d components", width, height,
                      cinfo.output_components);
        jpeg.destroyDecompress(&cinfo);
        return false;
    }

    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[8];
        const unsigned y = cinfo.output_scanline;
        const unsigned count = std::min<unsigned>(8, cinfo.output_height - y);
        for (unsigned i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(out + static_cast<size_t>(y + i) * width);
        if (jpeg.readScanlines(&cinfo, rows, count) == 0) {
            std::snprintf(message, messageSize, "JPEG: scan line %u missing", y);
            jpeg.destroyDecompress(&cinfo);
            return false;
        }
    }
    // Adobe writes CMYK inverted; that is what nearly every CMYK file holds.
    if (cmyk) CmykToArgb(out, static_cast<size_t>(width) * height, cinfo.saw_Adobe_marker);
    jpeg.finishDecompress(&cinfo);
    jpeg.destroyDecompress(&cinfo);
    return true;
}

Bitmap Decode(const uint8_t* data, size_t size, const PictureFit* fit)
{
    if (!data || size < 4) throw PictureError("JPEG: no data");
    if (size > 0xFFFFFFFFu) throw PictureError("JPEG: data too large");
    Target target;
    target.fit = fit;
    char message[JMSG_LENGTH_MAX + 128];
    if (!Decompress(data, size, target, message, sizeof message)) {
        if (target.tooLarge) throw PictureTooLarge(message);
        throw PictureError(message);
    }
    if (target.reduced) {
        // Decoded at a reduced size above the wanted one: one exact step to it.
        const Size w = target.wanted;
        return ScalePart(PixelView{target.reduced.get(), target.reducedSize.cx, target.reducedSize.cy}, w.cx, w.cy,
                         Rect{0, 0, w.cx, w.cy});
    }
    return std::move(target.bitmap);
}

}  // namespace

bool LooksLikeJpeg(const uint8_t* data, size_t size)
{
    return data != nullptr && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

Bitmap DecodeJpeg(const uint8_t* data, size_t size)
{
    return Decode(data, size, nullptr);
}

Bitmap DecodeJpeg(const uint8_t* data, size_t size, const PictureFit& fit)
{
    return Decode(data, size, &fit);
}

}  // namespace tk
