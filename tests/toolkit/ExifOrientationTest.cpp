// EXIF orientation: all eight, from a JPEG's APP1 segment in both byte
// orders and from a PNG's eXIf chunk, applied to the decoded picture; broken
// blocks read as upright.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ExifEncoding.h"
#include "fixtures/JpegEncoding.h"
#include "fixtures/PngEncoding.h"
#include "toolkit/BitmapOrientation.h"
#include "toolkit/ExifOrientation.h"
#include "toolkit/JpegDecoder.h"
#include "toolkit/PngDecoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

// 64 x 32 as stored: red at the start of the first row, green at its end.
constexpr int kWidth = 64, kHeight = 32, kMark = 16;

std::vector<uint8_t> Stored(int x, int y)
{
    if (y < kMark && x < kMark) return {255, 0, 0};
    if (y < kMark && x >= kWidth - kMark) return {0, 255, 0};
    return {128, 128, 128};
}

/// The colour near a corner of the picture, as 'r', 'g' or '-'.
char Near(const tk::Bitmap& b, Corner corner)
{
    const int x = corner == TopLeft || corner == BottomLeft ? 4 : b.Width() - 5;
    const int y = corner == TopLeft || corner == TopRight ? 4 : b.Height() - 5;
    const uint32_t p = b.Pixel(x, y);
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF;
    return r > 200 && g < 60 ? 'r' : g > 200 && r < 60 ? 'g' : '-';
}

struct OrientationCase {
    int tag;
    Corner firstPixel;  // where the stored first pixel lands upright
    Corner rowEnd;      // where the end of the stored first row lands
};

// What the tag says of the stored first row and column: 1 top/left,
// 2 top/right, 3 bottom/right, 4 bottom/left, 5 left/top, 6 right/top,
// 7 right/bottom, 8 left/bottom.
const std::vector<OrientationCase> kCases = {
    {1, TopLeft, TopRight},   {2, TopRight, TopLeft},     {3, BottomRight, BottomLeft}, {4, BottomLeft, BottomRight},
    {5, TopLeft, BottomLeft}, {6, TopRight, BottomRight}, {7, BottomRight, TopRight},   {8, BottomLeft, TopLeft},
};

void ExpectUpright(const tk::Bitmap& upright, const OrientationCase& c, const std::string& name)
{
    const bool turned = c.tag >= 5;
    EXPECT_EQ(upright.Width(), turned ? kHeight : kWidth) << name;
    EXPECT_EQ(upright.Height(), turned ? kWidth : kHeight) << name;
    for (const Corner corner : {TopLeft, TopRight, BottomRight, BottomLeft}) {
        const char expected = corner == c.firstPixel ? 'r' : corner == c.rowEnd ? 'g' : '-';
        EXPECT_EQ(Near(upright, corner), expected) << name << ", corner " << corner;
    }
}

TEST(ExifOrientation, AllEightTurnAJpegUpright)
{
    const Bytes plain = fixtures::EncodeJpeg(kWidth, kHeight, 3, 95, Stored);
    for (const OrientationCase& c : kCases)
        for (const bool bigEndian : {true, false}) {
            const Bytes jpeg = fixtures::WithExifSegment(plain, fixtures::ExifTiff(c.tag, bigEndian));
            const std::string name = "tag " + std::to_string(c.tag) + (bigEndian ? " MM" : " II");
            const tk::ExifOrientation orientation = tk::JpegExifOrientation(jpeg.data(), jpeg.size());
            ASSERT_EQ(static_cast<int>(orientation), c.tag) << name;
            ExpectUpright(tk::Upright(tk::DecodeJpeg(jpeg.data(), jpeg.size()), orientation), c, name);
        }
    EXPECT_EQ(tk::JpegExifOrientation(plain.data(), plain.size()), tk::ExifOrientation::Upright);
}

TEST(ExifOrientation, APngsExifChunkTurnsItUpright)
{
    fixtures::PngLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    for (const OrientationCase& c : {kCases[5], kCases[7]}) {
        layout.exif = fixtures::ExifTiff(c.tag, false);
        const Bytes png = fixtures::EncodePng(layout, [](int x, int y) {
            const std::vector<uint8_t> p = Stored(x, y);
            return std::vector<uint16_t>(p.begin(), p.end());
        });
        const tk::ExifOrientation orientation = tk::PngExifOrientation(png.data(), png.size());
        ASSERT_EQ(static_cast<int>(orientation), c.tag);
        ExpectUpright(tk::Upright(tk::DecodePng(png.data(), png.size()), orientation), c, "PNG");
    }
}

TEST(ExifOrientation, BrokenBlocksReadAsUpright)
{
    const Bytes plain = fixtures::EncodeJpeg(16, 16, 1, 90, [](int, int) { return std::vector<uint8_t>{9}; });
    const Bytes tiff = fixtures::ExifTiff(6, true);
    const Bytes jpeg = fixtures::WithExifSegment(plain, tiff);
    Bytes outOfRange = fixtures::WithExifSegment(plain, fixtures::ExifTiff(9, true));
    Bytes segmentTooLong = jpeg;
    segmentTooLong[4] = 0xFF;  // the APP1 length beyond the file
    Bytes entryOutside = jpeg;
    entryOutside[10 + 4 + 3] = 0xF0;  // the IFD's offset far beyond the block
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"value 9", outOfRange},
        {"segment longer than the file", segmentTooLong},
        {"IFD outside the block", entryOutside},
        {"cut inside the block", Bytes(jpeg.begin(), jpeg.begin() + 20)},
        {"cut inside the marker", Bytes(jpeg.begin(), jpeg.begin() + 3)},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(tk::JpegExifOrientation(bytes.data(), bytes.size()), tk::ExifOrientation::Upright) << name;
    EXPECT_EQ(tk::ExifBlockOrientation(tiff.data(), tiff.size() - 4), tk::ExifOrientation::RotatedClockwise);
    EXPECT_EQ(tk::ExifBlockOrientation(tiff.data(), 12), tk::ExifOrientation::Upright);
}

}  // namespace
