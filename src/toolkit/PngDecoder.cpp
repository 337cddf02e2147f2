// PNG decoding from memory with libpng. The size in the header, and every
// chunk's length against the data, are checked before libpng sees the data;
// libpng's own limits (size, ancillary chunks) are set as a second guard. libpng reports errors through our handler,
// which keeps the message and jumps back to the one frame that set the jump
// (only plain data lives there); the error then becomes a PictureError.
//
// Every colour type and depth is read as 8-bit BGRA rows (palette and grey
// expanded, 16 bits scaled down, transparency as alpha) and composited on
// white. With a fit, the rows are averaged over boxes of 2, 4, ... pixels a
// side while they are read, down to the smallest such size not below the
// wanted one, and one scaling step (BitmapScaling) makes that exact: a huge
// picture shown small never needs its full-size buffer, unless it is
// interlaced (its passes fill the whole picture before any row is final).
#include "toolkit/PngDecoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "toolkit/BitmapScaling.h"
#include "toolkit/PictureLimits.h"

namespace tk {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The signature, then the first chunk: its length (13), "IHDR", width, height.
constexpr size_t kHeaderEnd = 8 + 8 + 8;
// Boxes wider than this would overflow the sums of a box's channels.
constexpr int kMaxBoxSide = 64;

uint32_t BigEndian32(const uint8_t* p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

struct Source {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;
};

struct ErrorState {
    char message[256] = {};
};

[[noreturn]] void OnError(png_structp png, png_const_charp text)
{
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "PNG: %s", text);
    png_longjmp(png, 1);
}

// Warnings are about ancillary data libpng skips (a bad profile, a bad
// checksum of a text): the picture itself is sound.
void OnWarning(png_structp, png_const_charp) {}

void ReadData(png_structp png, png_bytep out, size_t count)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->position) png_error(png, "the data ends early");
    std::memcpy(out, source->data + source->position, count);
    source->position += count;
}

/// B, G, R, A bytes over white.
void OverWhite(const uint8_t* bgra, unsigned out[3])
{
    const unsigned alpha = bgra[3];
    for (int c = 0; c < 3; ++c) out[c] = (bgra[c] * alpha + 255 * (255 - alpha) + 127) / 255;
}

/// Where the rows go; lives outside the frame that calls setjmp, and
/// allocates only outside libpng's calls.
struct Target {
    const PictureFit* fit = nullptr;
    Size full;
    Size wanted;
    int box = 1;  // side of the boxes rows are averaged over while read
    Bitmap reduced;
    std::vector<uint8_t> rows;  // one row, or the whole picture when interlaced
    bool interlacedRows = false;
    std::vector<uint32_t> sums;  // B, G, R sums of each box of the current band
    bool tooLarge = false;

    Size Wanted() const
    {
        if (fit != nullptr && *fit) {
            // Only ever smaller, as for JPEG pictures.
            const Size s = (*fit)(full);
            if (s.cx > 0 && s.cy > 0 && s.cx <= full.cx && s.cy <= full.cy) return s;
        }
        return full;
    }

    /// Chooses the box and allocates; false when memory runs out. Without
    /// a box, rows are read straight into the picture's pixels and made
    /// opaque there; with one, into a row (or, interlaced, the whole
    /// picture) of their own.
    bool Prepare(bool interlaced)
    {
        wanted = Wanted();
        box = 1;
        while (box * 2 <= kMaxBoxSide && Reduced(box * 2).cx >= wanted.cx && Reduced(box * 2).cy >= wanted.cy) box *= 2;
        try {
            const Size r = Reduced(box);
            reduced = Bitmap(r.cx, r.cy);
            if (box > 1) {
                interlacedRows = interlaced;
                rows.resize(static_cast<size_t>(full.cx) * 4 * (interlaced ? full.cy : 1));
                sums.assign(static_cast<size_t>(r.cx) * 3, 0);
            }
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    Size Reduced(int side) const { return {(full.cx + side - 1) / side, (full.cy + side - 1) / side}; }

    uint8_t* Row(int y)
    {
        if (box == 1) return reinterpret_cast<uint8_t*>(reduced.Pixels().data() + static_cast<size_t>(y) * full.cx);
        return rows.data() + (interlacedRows ? static_cast<size_t>(y) * full.cx * 4 : 0);
    }

    /// Takes row y (read into Row(y)) into the reduced picture.
    void Take(int y)
    {
        const uint8_t* row = Row(y);
        unsigned rgb[3];
        if (box == 1) {
            // In place: each pixel's bytes are read before its word is written.
            for (int x = 0; x < full.cx; ++x) {
                OverWhite(row + x * 4, rgb);
                reduced.SetPixel(x, y, 0xFF000000u | rgb[2] << 16 | rgb[1] << 8 | rgb[0]);
            }
            return;
        }
        for (int x = 0; x < full.cx; ++x) {
            OverWhite(row + x * 4, rgb);
            uint32_t* sum = &sums[static_cast<size_t>(x / box) * 3];
            for (int c = 0; c < 3; ++c) sum[c] += rgb[c];
        }
        if ((y + 1) % box != 0 && y != full.cy - 1) return;
        // The band is complete: each box's average, over the pixels it holds
        // (the last column and band of boxes may be cut by the edge).
        const int bandRows = y % box + 1;
        for (int bx = 0; bx < reduced.Width(); ++bx) {
            const unsigned count = static_cast<unsigned>(std::min(box, full.cx - bx * box) * bandRows);
            uint32_t* sum = &sums[static_cast<size_t>(bx) * 3];
            const auto mean = [&](int c) { return (sum[c] + count / 2) / count; };
            reduced.SetPixel(bx, y / box, 0xFF000000u | mean(2) << 16 | mean(1) << 8 | mean(0));
            sum[0] = sum[1] = sum[2] = 0;
        }
    }
};

/// Whether the size in the header is within the bounds; read before libpng
/// is started, so a huge picture is refused at once.
const char* HeaderProblem(const uint8_t* data, size_t size, Target& target)
{
    if (size < kHeaderEnd || std::memcmp(data + 12, "IHDR", 4) != 0) return "no header";
    const uint32_t width = BigEndian32(data + 16);
    const uint32_t height = BigEndian32(data + 20);
    if (width == 0 || height == 0) return "the picture has no pixels";
    if (width > static_cast<uint32_t>(kMaxPictureSide) || height > static_cast<uint32_t>(kMaxPictureSide) ||
        uint64_t{width} * height > kMaxPicturePixels) {
        target.tooLarge = true;
        return "picture too large";
    }
    target.full = {static_cast<int>(width), static_cast<int>(height)};
    // No chunk may claim more than the file holds: libpng allocates some
    // chunks (eXIf among them) at the length they claim before reading them.
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = BigEndian32(data + at);
        if (length > size - at - 12) return "a chunk is longer than the data";
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) break;
        at += 12 + size_t{length};
    }
    return nullptr;
}

/// Runs the decoding. Only plain data lives in this frame, so the jump back
/// from libpng skips no destructor. False with the message filled in on
/// failure.
bool Decompress(const uint8_t* data, size_t size, Target& target, ErrorState& error)
{
    Source source{data, size, 0};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
    if (png == nullptr) {
        std::snprintf(error.message, sizeof error.message, "PNG: cannot start the decoder");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        if (error.message[0] == '\0') std::snprintf(error.message, sizeof error.message, "PNG: cannot decode");
        return false;
    }
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_cache_max(png, kMaxPngCachedChunks);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    // The EXIF orientation is read from the file apart (ExifOrientation.h).
    static constexpr png_byte kSkipped[] = {'e', 'X', 'I', 'f', '\0'};
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkipped, 1);
    png_set_read_fn(png, &source, ReadData);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
    if (Size{static_cast<int>(width), static_cast<int>(height)} != target.full) png_error(png, "the header changed");
    // Every row is a filter byte and its pixels, all of it deflated.
    if ((uint64_t{png_get_rowbytes(png, info)} + 1) * height > kMaxPngInflationPerByte * size)
        png_error(png, "the data is too short for the picture's size");

    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{width} * 4) png_error(png, "unexpected row layout");

    if (!target.Prepare(passes > 1)) png_error(png, "not enough memory for the picture");
    const int rows = static_cast<int>(height);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < rows; ++y) {
            png_read_row(png, target.Row(y), nullptr);
            if (passes == 1) target.Take(y);
        }
    if (passes > 1)
        for (int y = 0; y < rows; ++y) target.Take(y);
    // What follows the picture's data (its end, late text) is not needed.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool LooksLikePng(const uint8_t* data, size_t size)
{
    return data != nullptr && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

Bitmap DecodePng(const uint8_t* data, size_t size, const PictureFit& fit)
{
    if (!LooksLikePng(data, size)) throw PictureError("PNG: not a PNG picture");
    Target target;
    target.fit = &fit;
    if (const char* problem = HeaderProblem(data, size, target)) {
        const std::string message = std::string("PNG: ") + problem;
        if (target.tooLarge) throw PictureTooLarge(message);
        throw PictureError(message);
    }
    ErrorState error;
    if (!Decompress(data, size, target, error)) throw PictureError(error.message);
    if (target.reduced.Width() == target.wanted.cx && target.reduced.Height() == target.wanted.cy)
        return std::move(target.reduced);
    // Averaged while read to a size above the wanted one: one exact step to it.
    target.rows = {};
    const Size w = target.wanted;
    return ScalePart(target.reduced, w.cx, w.cy, Rect{0, 0, w.cx, w.cy});
}

}  // namespace tk
