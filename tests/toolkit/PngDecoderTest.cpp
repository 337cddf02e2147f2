// PNG pictures: every colour type and depth, transparency over white, both
// interlacings; the reduced decoding for a box; broken and lying files.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/PngEncoding.h"
#include "support/PeakMemory.h"
#include "toolkit/BitmapScaling.h"
#include "toolkit/PngDecoder.h"

namespace {

using fixtures::EncodePng;
using fixtures::PngLayout;
using Bytes = std::vector<uint8_t>;
using Samples = std::vector<uint16_t>;

// One row of the colour table: the picture's columns alternate between two sets of samples, and
// each set must decode to its own ARGB value.
struct ColourCase {
    const char* name;
    PngLayout layout;
    // One entry per channel: grey or R, G, B, followed by alpha where the type has it. A palette
    // picture has a single entry, the index into the palette.
    Samples even, odd;  // the samples of the even and of the odd columns
    uint32_t evenArgb, oddArgb;
};

// The meaning of transparency follows the colour type: one grey value or one R, G, B triple to be
// treated as transparent, or, for a palette, the alpha of its entries in order.
PngLayout Layout(int colourType, int depth, std::vector<std::array<uint8_t, 3>> palette = {},
                 std::vector<uint16_t> transparency = {})
{
    PngLayout l;
    l.width = 5;  // odd: the last byte of a row of small depths is partly used
    // Three rows leave the third Adam7 pass, which starts at row 4, without pixels, so the
    // interlaced runs cover an empty pass too.
    l.height = 3;
    l.colourType = colourType;
    l.depth = depth;
    l.palette = std::move(palette);
    l.transparency = std::move(transparency);
    return l;
}

TEST(PngDecoder, EveryColourTypeAndDepthGivesOpaquePixelsOverWhite)
{
    // Small depths are stretched to the full range: 1 of 3 at depth 2 gives 1 * 255 / 3 = 0x55,
    // and 8 of 15 at depth 4 gives 0x88. Depth 16 comes down to 8 bits, 0x1234 to 0x12. Alpha is
    // blended over white and the result is opaque: black with alpha 128 leaves 255 - 128 = 0x7F. A
    // transparent colour has to match exactly, so 10, 20, 31 stays visible beside 10, 20, 30.
    const std::vector<ColourCase> cases = {
        {"grey 1", Layout(0, 1), {0}, {1}, 0xFF000000, 0xFFFFFFFF},
        {"grey 2", Layout(0, 2), {1}, {3}, 0xFF555555, 0xFFFFFFFF},
        {"grey 4", Layout(0, 4), {8}, {15}, 0xFF888888, 0xFFFFFFFF},
        {"grey 8", Layout(0, 8), {100}, {0}, 0xFF646464, 0xFF000000},
        {"grey 16", Layout(0, 16), {0x1234}, {0xFFFF}, 0xFF121212, 0xFFFFFFFF},
        {"grey 8, one value transparent", Layout(0, 8, {}, {7}), {7}, {8}, 0xFFFFFFFF, 0xFF080808},
        {"RGB 8", Layout(2, 8), {10, 20, 30}, {255, 0, 0}, 0xFF0A141E, 0xFFFF0000},
        {"RGB 16", Layout(2, 16), {0xFFFF, 0, 0x8080}, {0, 0x0101, 0}, 0xFFFF0080, 0xFF000100},
        {"RGB 8, one colour transparent",
         Layout(2, 8, {}, {10, 20, 30}),
         {10, 20, 30},
         {10, 20, 31},
         0xFFFFFFFF,
         0xFF0A141F},
        {"palette 2", Layout(3, 2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}), {1}, {2}, 0xFF00FF00, 0xFF0000FF},
        {"palette 8 with alpha", Layout(3, 8, {{255, 0, 0}, {0, 0, 0}}, {255, 0}), {0}, {1}, 0xFFFF0000, 0xFFFFFFFF},
        {"grey and alpha 8", Layout(4, 8), {0, 128}, {50, 255}, 0xFF7F7F7F, 0xFF323232},
        {"grey and alpha 16", Layout(4, 16), {0, 0}, {0xFFFF, 0xFFFF}, 0xFFFFFFFF, 0xFFFFFFFF},
        {"RGBA 8", Layout(6, 8), {255, 0, 0, 0}, {0, 0, 255, 255}, 0xFFFFFFFF, 0xFF0000FF},
        {"RGBA 16", Layout(6, 16), {0, 0, 0, 0xFFFF}, {0xFFFF, 0, 0, 0x8080}, 0xFF000000, 0xFFFF7F7F},
    };
    for (const ColourCase& c : cases)
        for (const bool interlaced : {false, true}) {
            PngLayout layout = c.layout;
            layout.interlaced = interlaced;
            // Only x decides the samples, so a pixel put one column off, by unpacking bits or by
            // merging interlace passes, shows the other colour.
            const Bytes png = EncodePng(layout, [&](int x, int) { return x % 2 == 0 ? c.even : c.odd; });
            const std::string name = std::string(c.name) + (interlaced ? ", interlaced" : "");
            ASSERT_TRUE(tk::LooksLikePng(png.data(), png.size())) << name;
            const tk::Bitmap bitmap = tk::DecodePng(png.data(), png.size());
            ASSERT_EQ(bitmap.Width(), 5) << name;
            ASSERT_EQ(bitmap.Height(), 3) << name;
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    ASSERT_EQ(bitmap.Pixel(x, y), x % 2 == 0 ? c.evenArgb : c.oddArgb)
                        << name << " at " << x << "," << y;
        }
}

Bytes Gradient(int width, int height, bool interlaced)
{
    // Colour type and depth keep their defaults, which have to suit three samples of up to 254 per
    // pixel.
    PngLayout layout;
    layout.width = width;
    layout.height = height;
    layout.interlaced = interlaced;
    return EncodePng(layout, [=](int x, int y) {
        return Samples{static_cast<uint16_t>(x * 255 / width), static_cast<uint16_t>(y * 255 / height),
                       static_cast<uint16_t>((x + y) * 255 / (width + height))};
    });
}

TEST(PngDecoder, DecodedForABoxIsCloseToTheScalingOfTheWholePicture)
{
    for (const bool interlaced : {false, true}) {
        const Bytes png = Gradient(301, 203, interlaced);
        const tk::Bitmap whole = tk::DecodePng(png.data(), png.size());
        // The boxes shrink the picture about six times, about twice and not at all.
        for (const tk::Size box : {tk::Size{50, 33}, tk::Size{150, 101}, tk::Size{301, 203}}) {
            const tk::Bitmap boxed = tk::DecodePng(png.data(), png.size(), [&](tk::Size) { return box; });
            ASSERT_EQ(boxed.Width(), box.cx);
            ASSERT_EQ(boxed.Height(), box.cy);
            // The rectangle spans the whole target, so ScalePart yields the complete scaled
            // picture as the reference.
            const tk::Bitmap scaled = tk::ScalePart(whole, box.cx, box.cy, tk::Rect{0, 0, box.cx, box.cy});
            // The largest difference found in a blue, green or red byte; alpha, at shift 24, is
            // not compared.
            int worst = 0;
            for (int y = 0; y < box.cy; ++y)
                for (int x = 0; x < box.cx; ++x)
                    for (int shift : {0, 8, 16})
                        worst = std::max(worst, std::abs(static_cast<int>((boxed.Pixel(x, y) >> shift) & 0xFF) -
                                                         static_cast<int>((scaled.Pixel(x, y) >> shift) & 0xFF)));
            // Averaging in two steps rounds twice.
            EXPECT_LE(worst, 3) << box.cx << "x" << box.cy << (interlaced ? " interlaced" : "");
        }
    }
    // An enlarging fit is ignored: the picture keeps its own size.
    const Bytes small = Gradient(20, 10, false);
    const tk::Bitmap kept = tk::DecodePng(small.data(), small.size(), [](tk::Size) { return tk::Size{40, 20}; });
    EXPECT_EQ(kept.Width(), 20);
}

TEST(PngDecoder, APictureShownSmallNeverNeedsItsFullSize)
{
    PngLayout layout;
    layout.width = 4000;
    layout.height = 3000;
    const Bytes png = EncodePng(layout, [](int x, int) { return Samples{static_cast<uint16_t>(x & 0xFF), 9, 9}; });
    const tk::PictureFit box = [](tk::Size) { return tk::Size{400, 300}; };
    const int boxedMb = testsupport::PeakMbOf([&] { tk::DecodePng(png.data(), png.size(), box); });
    const int wholeMb = testsupport::PeakMbOf([&] { tk::DecodePng(png.data(), png.size()); });
    // A negative figure would meet the upper bound below without proving anything, so it ends the
    // test here.
    ASSERT_GE(boxedMb, 0);
    EXPECT_GE(wholeMb, 40);  // 48 MB of pixels
    // With 48 MB for the whole picture the limit is 12 MB; the 400 x 300 result itself needs about
    // 0.5 MB.
    EXPECT_LE(boxedMb, wholeMb / 4);
}

/// The PNG with its header's size replaced (and the header's checksum made right).
Bytes WithSize(Bytes png, uint32_t width, uint32_t height)
{
    // Width is at offset 16 and height at 20, after the 8 byte signature and the chunk's length
    // and type. Both are big-endian: 100000 is written as 00 01 86 A0.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    // The checksum covers the chunk's type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right after them at 29. Left stale, it could cause the refusal in place of the size.
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return png;
}

TEST(PngDecoder, BrokenAndLyingPicturesAreRefused)
{
    const Bytes good = Gradient(64, 48, false);
    Bytes badChecksum = good;
    // The end chunk takes the last 12 bytes and the checksum before it 4 more, so this hits the
    // last data bytes of the chunk before. That checksum is not recomputed.
    badChecksum[good.size() - 20] ^= 0x55;  // inside the picture's data
    // A chunk after the header that claims 1 GB (libpng would allocate it).
    Bytes hugeChunk(good.begin(), good.begin() + 33);
    // A big-endian length of 0x40000000, then the chunk type. The length is within what PNG
    // permits, so only the file's real size contradicts it.
    for (const uint8_t b : Bytes{0x40, 0, 0, 0, 'e', 'X', 'I', 'f'}) hugeChunk.push_back(b);
    hugeChunk.insert(hugeChunk.end(), good.begin() + 33, good.end());
    struct Case {
        const char* name;
        Bytes bytes;
        // Whether PictureTooLarge is expected rather than another PictureError.
        bool tooLarge;
    };
    // 8000 x 6000 passes the size check and fails for lack of data, while 8192 x 8192 is already
    // too large; a changed limit has to stay between them or these cases change too.
    const std::vector<Case> cases = {
        {"empty", {}, false},
        {"not a picture", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, false},
        {"signature only", Bytes(good.begin(), good.begin() + 8), false},
        {"truncated in the header", Bytes(good.begin(), good.begin() + 20), false},
        {"truncated in the data", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)), false},
        {"damaged data", badChecksum, false},
        {"claims 100000 x 100000", WithSize(good, 100000, 100000), true},
        {"claims 8192 x 8192", WithSize(good, 8192, 8192), true},
        {"claims 8000 x 6000 with the data of 64 x 48", WithSize(good, 8000, 6000), false},
        {"claims no pixels", WithSize(good, 0, 48), false},
        {"a chunk longer than the file", hugeChunk, false},
    };
    for (const Case& c : cases) {
        // PictureTooLarge is itself a PictureError, so its handler has to come first or the other
        // would take both. An exception of another type escapes and fails the test.
        try {
            tk::DecodePng(c.bytes.data(), c.bytes.size());
            ADD_FAILURE() << c.name << " decoded";
        } catch (const tk::PictureTooLarge&) {
            EXPECT_TRUE(c.tooLarge) << c.name;
        } catch (const tk::PictureError&) {
            EXPECT_FALSE(c.tooLarge) << c.name;
        }
    }
    // A header claiming a huge picture is refused before anything is allocated
    // for it. (The 1 GB chunk is an out-of-memory seed of the fuzz target:
    // only a malloc limit shows it, untouched pages cost no memory here.)
    const Bytes huge = WithSize(good, 100000, 100000);
    // The claimed pixels would take 40 GB at 4 bytes each. The exception is caught inside the
    // measured call so that the measurement can finish.
    EXPECT_LE(testsupport::PeakMbOf([&] {
                  try {
                      tk::DecodePng(huge.data(), huge.size());
                  } catch (const tk::PictureError&) {
                  }
              }),
              2 + testsupport::kSanitizerSlackMb);
}

}  // namespace
