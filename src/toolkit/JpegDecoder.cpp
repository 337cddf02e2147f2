// JPEG decoding from memory with libjpeg. The library reports errors through
// an error manager; ours jumps back out of the library (setjmp/longjmp) and
// the error becomes a PictureError, so nothing exits. Warnings about damaged
// data (a truncated file among them) are errors too: libjpeg would otherwise
// pad a truncated picture with grey and call it decoded.
#include "toolkit/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "toolkit/PictureLimits.h"

namespace tk {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;  // first, so libjpeg's pointer is also ours
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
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
    if (level < 0 && cinfo->err->msg_code != JWRN_EXTRANEOUS_DATA)
        OnError(cinfo);
}

void OutputMessage(j_common_ptr) {}

/// Where the decoded rows go; lives outside the frame that calls setjmp.
struct Target {
    Bitmap* bitmap = nullptr;
    bool Allocate(int width, int height)
    {
        try {
            *bitmap = Bitmap(width, height);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
};

uint8_t ToByte(unsigned v)
{
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

/// Runs the decompression. Only plain data lives in this frame, so the jump
/// back from the library skips no destructor. Returns false with the message
/// filled in on failure.
bool Decompress(const uint8_t* data, size_t size, Target& target, char* message, size_t messageSize)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    err.base.output_message = OutputMessage;
    err.message[0] = '\0';
    // Set after setjmp and read after the jump back: volatile.
    JSAMPLE* volatile row = nullptr;

    if (setjmp(err.jump)) {
        std::snprintf(message, messageSize, "JPEG: %s", err.message);
        jpeg_destroy_decompress(&cinfo);
        delete[] row;
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);

    const uint64_t pixels = static_cast<uint64_t>(cinfo.image_width) * cinfo.image_height;
    if (pixels == 0 || pixels > kMaxPicturePixels) {
        std::snprintf(message, messageSize, "JPEG: picture too large (%ux%u)", cinfo.image_width,
                      cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);

    const int width = static_cast<int>(cinfo.output_width);
    const int height = static_cast<int>(cinfo.output_height);
    const int components = cinfo.output_components;
    if ((cmyk && components != 4) || (!cmyk && components != 3) || !target.Allocate(width, height)) {
        std::snprintf(message, messageSize, "JPEG: cannot decode a picture of %dx%d with %d components", width,
                      height, components);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    row = new (std::nothrow) JSAMPLE[static_cast<size_t>(width) * components];
    if (!row) {
        std::snprintf(message, messageSize, "JPEG: out of memory");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    uint32_t* out = target.bitmap->Pixels().data();
    // Adobe writes CMYK inverted; that is what nearly every CMYK file holds.
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[1] = {row};
        const unsigned y = cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) {
            std::snprintf(message, messageSize, "JPEG: scan line %u missing", y);
            jpeg_destroy_decompress(&cinfo);
            delete[] row;
            return false;
        }
        uint32_t* line = out + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const JSAMPLE* p = row + static_cast<size_t>(x) * components;
            unsigned r, g, b;
            if (cmyk) {
                unsigned c = p[0], m = p[1], yy = p[2], k = p[3];
                if (!inverted) {
                    c = 255 - c;
                    m = 255 - m;
                    yy = 255 - yy;
                    k = 255 - k;
                }
                r = c * k / 255;
                g = m * k / 255;
                b = yy * k / 255;
            } else {
                r = p[0];
                g = p[1];
                b = p[2];
            }
            line[x] = 0xFF000000u | (uint32_t{ToByte(r)} << 16) | (uint32_t{ToByte(g)} << 8) | ToByte(b);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    delete[] row;
    return true;
}

}  // namespace

Bitmap DecodeJpeg(const uint8_t* data, size_t size)
{
    if (!data || size < 4)
        throw PictureError("JPEG: no data");
    if (size > 0xFFFFFFFFu)
        throw PictureError("JPEG: data too large");
    Bitmap bitmap;
    Target target{&bitmap};
    char message[JMSG_LENGTH_MAX + 64];
    if (!Decompress(data, size, target, message, sizeof message))
        throw PictureError(message);
    return bitmap;
}

}  // namespace tk
