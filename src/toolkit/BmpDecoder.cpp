// Windows bitmaps decoded from memory by SDL's decoder and converted to ARGB.
// The header's dimensions are checked first, against the bounds and against
// the data the file holds, so that a damaged header cannot make the decoder
// allocate an absurd picture.
#include "toolkit/BmpDecoder.h"

#include <SDL.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/PictureLimits.h"

namespace tk {

namespace {

uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint16_t ReadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void CheckHeader(const uint8_t* data, size_t size)
{
    // File header (14 bytes), then the info header: its size, the
    // dimensions, the bits a pixel and (in the longer forms) the compression.
    if (size < 26 || data[0] != 'B' || data[1] != 'M') throw PictureError("BMP: not a Windows bitmap");
    const uint32_t pixelsAt = ReadU32(data + 10);
    const uint32_t infoSize = ReadU32(data + 14);
    int64_t width = 0;
    int64_t height = 0;
    unsigned bits = 0;
    uint32_t compression = 0;
    if (infoSize == 12) {
        width = ReadU16(data + 18);
        height = ReadU16(data + 20);
        bits = ReadU16(data + 24);
    } else {
        if (infoSize < 16 || size < 14 + static_cast<size_t>(infoSize) || size < 34)
            throw PictureError("BMP: the header is cut off");
        width = static_cast<int32_t>(ReadU32(data + 18));
        height = static_cast<int32_t>(ReadU32(data + 22));
        bits = ReadU16(data + 28);
        compression = infoSize >= 20 ? ReadU32(data + 30) : 0;
    }
    width = std::llabs(width);
    height = std::llabs(height);
    const std::string dimensions = std::to_string(width) + "x" + std::to_string(height);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPicturePixels)
        throw PictureError("BMP: bad picture size " + dimensions);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw PictureError("BMP: unsupported " + std::to_string(bits) + " bits a pixel");

    // The pixel data must be there for the size the header declares.
    const uint64_t available = pixelsAt < size ? size - pixelsAt : 0;
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
    if (compression == kRle8 || compression == kRle4) {
        if (pixels > kMaxRlePixelsPerByte * available)
            throw PictureError("BMP: the data is too short for the picture's size " + dimensions);
    } else if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields) {
        const uint64_t rowBytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
        const uint64_t lastRow = (static_cast<uint64_t>(width) * bits + 7) / 8;
        if (rowBytes * static_cast<uint64_t>(height - 1) + lastRow > available)
            throw PictureError("BMP: the data is too short for the picture's size " + dimensions);
    } else {
        throw PictureError("BMP: unsupported compression " + std::to_string(compression));
    }
}

}  // namespace

Bitmap DecodeBmp(const uint8_t* data, size_t size)
{
    if (!data) throw PictureError("BMP: no data");
    if (size > static_cast<size_t>(INT_MAX)) throw PictureError("BMP: data too large");
    CheckHeader(data, size);

    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) throw PictureError(std::string("BMP: ") + SDL_GetError());
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded) throw PictureError(std::string("BMP: ") + SDL_GetError());
    // Converted straight into the bitmap's pixels, as they are (no blending).
    Bitmap bitmap(loaded->w, loaded->h, 0);
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels().data(), loaded->w, loaded->h, 32,
                                                           loaded->w * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool converted = argb != nullptr && SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE) == 0 &&
                           SDL_BlitSurface(loaded, nullptr, argb, nullptr) == 0;
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(argb);
    if (!converted) throw PictureError(std::string("BMP: ") + SDL_GetError());
    bool anyAlpha = false;
    for (const uint32_t p : bitmap.Pixels()) {
        if ((p >> 24) != 0) {
            anyAlpha = true;
            break;
        }
    }
    // A 32-bit bitmap whose fourth byte is unused (all zero) is opaque.
    if (!anyAlpha)
        for (uint32_t& p : bitmap.Pixels()) p |= 0xFF000000u;
    return bitmap;
}

}  // namespace tk
