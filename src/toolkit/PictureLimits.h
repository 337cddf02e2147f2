// The bounds on pictures that come from outside. A picture whose header
// declares more than these, or more than its file can hold, is taken as
// broken data before any buffer is allocated for it.
#pragma once

#include <cstdint>

namespace tk {

/// Widest and tallest picture, in pixels.
constexpr int kMaxPictureSide = 8192;
/// Most pixels of one picture: 8192 x 6144, so a 48-megapixel photograph
/// still decodes (192 MB as 32-bit pixels at its full size).
constexpr uint64_t kMaxPicturePixels = 8192ull * 6144;
/// Most scans of a progressive JPEG; encoders write about 10, a few dozen at
/// the most. Each scan costs a pass over the whole picture.
constexpr int kMaxJpegScans = 48;
/// Most bytes libjpeg may keep for the coefficients of a JPEG of several
/// scans (it keeps all of them until the last scan).
constexpr uint64_t kMaxJpegCoefficientBytes = 320ull << 20;
/// Every 8x8 block of a JPEG takes at least one bit of its data, so a file
/// of N bytes holds at most 8 N blocks.
constexpr uint64_t kMaxJpegBlocksPerByte = 8;
/// Deflate turns one byte into at most 1032, so a PNG file of N bytes holds
/// at most 1032 N bytes of rows.
constexpr uint64_t kMaxPngInflationPerByte = 1032;
/// Most bytes libpng may allocate for one ancillary chunk (an ICC profile, a
/// compressed text), and most ancillary chunks it keeps.
constexpr uint64_t kMaxPngChunkBytes = 8ull << 20;
constexpr unsigned kMaxPngCachedChunks = 256;
/// A run-length compressed bitmap may claim at most this many pixels per
/// byte of its data (a run of 255 pixels takes 2 bytes; whole empty lines
/// cost 2 bytes each).
constexpr uint64_t kMaxRlePixelsPerByte = 1024;

}  // namespace tk
