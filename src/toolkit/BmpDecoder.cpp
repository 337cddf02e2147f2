// Windows bitmaps decoded from memory by SDL's decoder and converted to ARGB.
// The header's dimensions are checked first so that a damaged header cannot
// make the decoder allocate an absurd picture.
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
    // File header (14 bytes), then the info header's size and dimensions.
    if (size < 26 || data[0] != 'B' || data[1] != 'M')
        throw PictureError("BMP: not a Windows bitmap");
    const uint32_t infoSize = ReadU32(data + 14);
    int64_t width = 0;
    int64_t height = 0;
    if (infoSize == 12) {
        width = ReadU16(data + 18);
        height = ReadU16(data + 20);
    } else {
        width = static_cast<int32_t>(ReadU32(data + 18));
        height = static_cast<int32_t>(ReadU32(data + 22));
    }
    width = std::llabs(width);
    height = std::llabs(height);
    if (width == 0 || height == 0 || static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxPicturePixels)
        throw PictureError("BMP: bad picture size " + std::to_string(width) + "x" + std::to_string(height));
}

}  // namespace

Bitmap DecodeBmp(const uint8_t* data, size_t size)
{
    if (!data)
        throw PictureError("BMP: no data");
    if (size > static_cast<size_t>(INT_MAX))
        throw PictureError("BMP: data too large");
    CheckHeader(data, size);

    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw)
        throw PictureError(std::string("BMP: ") + SDL_GetError());
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (!loaded)
        throw PictureError(std::string("BMP: ") + SDL_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb)
        throw PictureError(std::string("BMP: ") + SDL_GetError());

    Bitmap bitmap(argb->w, argb->h);
    bool anyAlpha = false;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(y) * argb->pitch);
        std::memcpy(&bitmap.Pixels()[static_cast<size_t>(y) * argb->w], src, static_cast<size_t>(argb->w) * 4);
        for (int x = 0; x < argb->w && !anyAlpha; ++x)
            anyAlpha = (src[x] >> 24) != 0;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // A 32-bit bitmap whose fourth byte is unused (all zero) is opaque.
    if (!anyAlpha)
        for (uint32_t& p : bitmap.Pixels())
            p |= 0xFF000000u;
    return bitmap;
}

}  // namespace tk
