// Font sizes: points at 96 pixels per inch, as the toolkit's fonts have them.
#include "toolkit/Font.h"

#include <cmath>

namespace tk {

int Font::PixelHeight() const
{
    return static_cast<int>(std::lround(size * 96.0 / 72.0));
}

void Font::SetPixelHeight(int pixels)
{
    size = static_cast<int>(std::lround(pixels * 72.0 / 96.0));
}

}  // namespace tk
