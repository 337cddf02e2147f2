/*
 * Builds the upright copy by walking the destination and looking up the stored pixel for each
 * position, so no destination pixel is left unset and an empty picture skips the copying.
 */
#include "toolkit/BitmapOrientation.h"

namespace tk {

Bitmap Upright(const Bitmap& stored, ExifOrientation orientation)
{
    const int w = stored.Width();
    const int h = stored.Height();
    // Relies on the Exif numbering, where 5 to 8 swap the axes; the cases below that read sx from
    // y need these swapped dimensions to stay inside the stored picture.
    const bool turned = static_cast<int>(orientation) >= 5;
    Bitmap upright(turned ? h : w, turned ? w : h);
    // For each upright pixel (x, y), the stored pixel it shows.
    for (int y = 0; y < upright.Height(); ++y)
        for (int x = 0; x < upright.Width(); ++x) {
            int sx = x, sy = y;
            switch (orientation) {
            case ExifOrientation::Upright: break;
            case ExifOrientation::MirroredAcross: sx = w - 1 - x; break;
            case ExifOrientation::Rotated180:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case ExifOrientation::MirroredUpDown: sy = h - 1 - y; break;
            case ExifOrientation::Transposed:
                sx = y;
                sy = x;
                break;
            // Stored 3x2 gives upright 2x3: (0, 0) shows stored (0, 1), and (1, 2) shows stored
            // (2, 0).
            case ExifOrientation::RotatedClockwise:
                sx = y;
                sy = h - 1 - x;
                break;
            case ExifOrientation::Transversed:
                sx = w - 1 - y;
                sy = h - 1 - x;
                break;
            case ExifOrientation::RotatedAnticlockwise:
                sx = w - 1 - y;
                sy = x;
                break;
            }
            upright.SetPixel(x, y, stored.Pixel(sx, sy));
        }
    return upright;
}

}  // namespace tk
