// A picture in memory: 32-bit ARGB pixels, row by row from the top.
#include "toolkit/Bitmap.h"

#include <algorithm>

namespace tk {

Bitmap::Bitmap(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill)
{}

TColor Bitmap::ColorAt(int x, int y) const
{
    const uint32_t argb = Pixel(x, y);
    return RGB(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
               static_cast<int>(argb & 0xFF));
}

}  // namespace tk
