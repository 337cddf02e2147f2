// The EXIF orientation of a photo: how a camera stored its pixels against
// the picture held upright. Read with libexif from a JPEG's APP1 Exif
// segment or a PNG's eXIf chunk, never outside the data.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tk {

/// The orientation tag's values, 1 to 8, as EXIF numbers them: where the
/// stored first row and first column lie in the upright picture.
enum class ExifOrientation : uint8_t {
    Upright = 1,               // first row at the top, first column on the left
    MirroredAcross = 2,        // top, right
    Rotated180 = 3,            // bottom, right
    MirroredUpDown = 4,        // bottom, left
    Transposed = 5,            // left, top
    RotatedClockwise = 6,      // right, top: turn 90 degrees clockwise to view
    Transversed = 7,           // right, bottom
    RotatedAnticlockwise = 8,  // left, bottom: turn 90 degrees anticlockwise
};

/// The orientation in an Exif block ("Exif\0\0" and TIFF data, or the TIFF
/// data alone); Upright when there is none or it cannot be read.
ExifOrientation ExifBlockOrientation(const uint8_t* block, size_t size);

/// The orientation of a JPEG file, from its first APP1 Exif segment.
ExifOrientation JpegExifOrientation(const uint8_t* data, size_t size);

/// The orientation of a PNG file, from its eXIf chunk.
ExifOrientation PngExifOrientation(const uint8_t* data, size_t size);

}  // namespace tk
