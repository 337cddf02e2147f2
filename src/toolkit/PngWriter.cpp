// PNG files written with libpng (8-bit RGBA), for screenshots.
#include "toolkit/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace tk {

namespace {

/// Writes with only plain data in the frame that calls setjmp: libpng leaves
/// it by longjmp on an error.
bool WriteRows(std::FILE* file, int width, int height, png_bytep* rows)
{
    // With no handlers of its own, this uses libpng's defaults: an error prints its message and
    // jumps to the point set by setjmp below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Set before the first call that writes, because libpng needs somewhere to jump back to.
    // setjmp gives 0 on the first pass; after an error control returns here with a nonzero value,
    // and both structures are freed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool IsPngFile(const std::string& path)
{
    static constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The "e" in the mode closes the descriptor on exec, so programs started meanwhile do not
    // inherit it.
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return false;
    unsigned char head[8] = {};
    // A file shorter than eight bytes fails the count, so the comparison only sees a full head.
    const bool png = std::fread(head, 1, sizeof head, file) == sizeof head && std::memcmp(head, Signature, 8) == 0;
    std::fclose(file);
    return png;
}

bool WritePng(const Bitmap& bitmap, const std::string& path)
{
    if (bitmap.Empty()) return false;
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // The cast comes first so that the product is computed in size_t: 30000 x 20000 x 4 is beyond
    // a 32-bit int.
    std::vector<png_byte> bytes(static_cast<size_t>(width) * height * 4);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        png_bytep row = bytes.data() + static_cast<size_t>(y) * width * 4;
        // The row pointers point into `bytes`, which must not be resized until the picture is
        // encoded.
        rows[static_cast<size_t>(y)] = row;
        for (int x = 0; x < width; ++x) {
            // A pixel holds alpha in its top byte, then red, green and blue, while PNG wants RGBA:
            // 0x80FF4020 becomes FF 40 20 80.
            const uint32_t p = bitmap.Pixel(x, y);
            row[x * 4 + 0] = static_cast<png_byte>(p >> 16);
            row[x * 4 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 4 + 2] = static_cast<png_byte>(p);
            row[x * 4 + 3] = static_cast<png_byte>(p >> 24);
        }
    }
    // Encoded in memory, then written beside the file and renamed over it, so
    // that a failed write leaves what was there.
    char* encoded = nullptr;
    size_t encodedSize = 0;
    std::FILE* memory = open_memstream(&encoded, &encodedSize);
    if (!memory) return false;
    bool ok = WriteRows(memory, width, height, rows.data());
    // Closing comes first in the expression, so it happens even after a failed encode. It also
    // flushes the stream, which makes `encoded` and `encodedSize` final.
    ok = (std::fclose(memory) == 0) && ok;
    // An empty result from ReplaceFile counts as success.
    ok = ok && platform::ReplaceFile(path, std::string_view(encoded, encodedSize)).empty();
    // The buffer from open_memstream belongs to the caller and is freed on failure too.
    std::free(encoded);
    return ok;
}

}  // namespace tk
