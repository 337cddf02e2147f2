// The forms' letters and their texts of time.
#include "window/OwnWordFormParts.h"

#include <algorithm>

#include "toolkit/JpegDecoder.h"

namespace host::ownwords {

// Sets up Verdana fonts, shrinks stored JPEGs while they are being decoded, and writes
// milliseconds as seconds with a decimal comma; the functions share no state.
tk::Font FormFont(int size, bool bold)
{
    tk::Font f;
    f.name = "Verdana";
    f.size = size;
    f.bold = bold;
    return f;
}

tk::Bitmap DecodedWithin(const std::vector<uint8_t>& jpeg, int width, int height)
{
    if (jpeg.empty()) return {};
    try {
        return tk::DecodeJpeg(jpeg.data(), jpeg.size(), [width, height](tk::Size full) -> tk::Size {
            if (full.cx <= 0 || full.cy <= 0) return full;
            const double scale = std::min(
                {1.0, static_cast<double>(width) / full.cx, static_cast<double>(height) / full.cy});
            // A 4000 × 10 picture fitted into 100 × 75 has scale 0.025, which would truncate its
            // height to 0 without the minimum of 1.
            return {std::max(1, static_cast<int>(full.cx * scale)), std::max(1, static_cast<int>(full.cy * scale))};
        });
    } catch (const tk::PictureError&) {
        return {};
    }
}

std::string Seconds(int64_t ms)
{
    // Adding 50 rounds to the nearest tenth: 2449 ms gives "2,4", 2450 ms "2,5".
    const int64_t tenths = (ms + 50) / 100;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

}  // namespace host::ownwords
