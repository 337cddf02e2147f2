// Pictures: JPEG (colour, grey, CMYK) and Windows bitmaps decoded from memory
// into the right pixels; truncated, garbage and absurdly large pictures raise
// PictureError for the caller to catch; PNG files written and read back.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "fixtures/BmpEncoding.h"
#include "fixtures/JpegEncoding.h"
#include "support/PeakMemory.h"
#include "support/TempDir.h"
#include "toolkit/BitmapScaling.h"
#include "toolkit/BmpDecoder.h"
#include "toolkit/JpegDecoder.h"
#include "toolkit/PngWriter.h"

namespace {

using fixtures::EncodeJpeg;
using fixtures::MakeBmp;
using Bytes = std::vector<uint8_t>;

/// Red on the left half, blue on the right.
Bytes RedBlueJpeg(int width = 32, int height = 16)
{
    // Only the column decides the colour: at the default width of 32, columns 0 to 15 are red and
    // 16 to 31 blue.
    return EncodeJpeg(width, height, 3, 95, [width](int x, int) {
        return x < width / 2 ? std::vector<uint8_t>{255, 0, 0} : std::vector<uint8_t>{0, 0, 255};
    });
}

void ExpectNear(uint32_t argb, int r, int g, int b, const char* where)
{
    // JPEG is lossy, so colours may be off by this much in each channel. The alpha below is not
    // stored in the file and has to be exactly opaque.
    const int tolerance = 24;
    EXPECT_NEAR(static_cast<int>((argb >> 16) & 0xFF), r, tolerance) << where;
    EXPECT_NEAR(static_cast<int>((argb >> 8) & 0xFF), g, tolerance) << where;
    EXPECT_NEAR(static_cast<int>(argb & 0xFF), b, tolerance) << where;
    EXPECT_EQ(argb >> 24, 0xFFu) << where;
}

TEST(GraphicsPictures, JpegDecodesColourGreyAndCmyk)
{
    const tk::Bitmap rgb = tk::DecodeJpeg(RedBlueJpeg().data(), RedBlueJpeg().size());
    ASSERT_EQ(rgb.Width(), 32);
    ASSERT_EQ(rgb.Height(), 16);
    // Columns 3 and 28 lie well away from the border at 16, where compression may mix the two
    // colours.
    ExpectNear(rgb.Pixel(3, 8), 255, 0, 0, "rgb left");
    ExpectNear(rgb.Pixel(28, 8), 0, 0, 255, "rgb right");

    const Bytes grey = EncodeJpeg(8, 8, 1, 95, [](int, int) { return std::vector<uint8_t>{100}; });
    const tk::Bitmap g = tk::DecodeJpeg(grey.data(), grey.size());
    // The single stored value has to appear in all three colour channels.
    ExpectNear(g.Pixel(4, 4), 100, 100, 100, "grey");

    // Adobe stores CMYK inverted: pure red (C 0, M 1, Y 1, K 0) is stored
    // as 255, 0, 0, 255, and libjpeg marks such files as Adobe's.
    const Bytes cmyk = EncodeJpeg(8, 8, 4, 95, [](int, int) { return std::vector<uint8_t>{255, 0, 0, 255}; });
    const tk::Bitmap c = tk::DecodeJpeg(cmyk.data(), cmyk.size());
    // Taken as plain ink amounts, the stored 255 for K would make this pixel black, so red proves
    // that the values were inverted.
    ExpectNear(c.Pixel(4, 4), 255, 0, 0, "cmyk");
}

TEST(GraphicsPictures, JpegDecodedAtABoxIsTheExactScalingOfTheWholePicture)
{
    // A photograph-like picture: smooth colours with edges.
    const Bytes jpeg = EncodeJpeg(640, 480, 3, 90, [](int x, int y) {
        // Squares of 40 pixels switch green between 200 and 40, while red rises from left to right
        // and blue from top to bottom.
        const bool edge = (x / 40 + y / 40) % 2 == 0;
        return std::vector<uint8_t>{static_cast<uint8_t>(x * 255 / 639), static_cast<uint8_t>(edge ? 200 : 40),
                                    static_cast<uint8_t>(y * 255 / 479)};
    });
    const tk::Bitmap whole = tk::DecodeJpeg(jpeg.data(), jpeg.size());
    // Reduced by libjpeg to 1/8, 1/4 and 1/2, then scaled; a box above half
    // the picture's size takes the whole picture, scaled; and a box as large
    // as the picture, or larger, decodes it whole.
    for (const tk::Size box : {tk::Size{61, 45}, tk::Size{150, 112}, tk::Size{300, 225}, tk::Size{555, 416},
                               tk::Size{640, 480}, tk::Size{700, 600}}) {
        SCOPED_TRACE(std::to_string(box.cx) + "x" + std::to_string(box.cy));
        // Counts the calls of the size callback: the decoder must ask once for each picture and
        // pass its full size.
        int asked = 0;
        const tk::Bitmap boxed = tk::DecodeJpeg(jpeg.data(), jpeg.size(), [&](tk::Size full) {
            ++asked;
            EXPECT_EQ(full, (tk::Size{640, 480}));
            return box;
        });
        EXPECT_EQ(asked, 1);
        // Only the 700 x 600 box gets here. The picture is not enlarged to fill it, so the result
        // must equal the plain decoding pixel for pixel.
        if (box.cx > 640) {
            EXPECT_EQ(boxed.Pixels(), whole.Pixels());
            continue;
        }
        // The reference is scaled from the full picture in one step. For 61 x 45 the decoder may
        // start from an eighth, 80 x 60, which is still larger than the box, so the two results
        // are close but not identical.
        const tk::Bitmap exact = tk::ScalePart(whole, box.cx, box.cy, {0, 0, box.cx, box.cy});
        ASSERT_EQ(boxed.Width(), box.cx);
        ASSERT_EQ(boxed.Height(), box.cy);
        double total = 0;
        int most = 0;
        // Compares all four channels of each pixel, alpha included.
        for (int y = 0; y < box.cy; ++y)
            for (int x = 0; x < box.cx; ++x)
                for (int shift = 0; shift < 32; shift += 8) {
                    const int d = std::abs(static_cast<int>((boxed.Pixel(x, y) >> shift) & 0xFF) -
                                           static_cast<int>((exact.Pixel(x, y) >> shift) & 0xFF));
                    total += d;
                    most = std::max(most, d);
                }
        const double mean = total / (box.cx * box.cy * 4.0);
        // The mean catches an overall shift in colour or position, while the looser limit on a
        // single value leaves room for differences along the edges of the squares.
        EXPECT_LT(mean, 2.0);
        EXPECT_LE(most, 48);
    }
}

TEST(GraphicsPictures, AJpegShownSmallNeverNeedsItsFullSize)
{
    // 2048 x 1536: 12 MB of pixels at its full size, 192 kB at an eighth.
    const Bytes jpeg = EncodeJpeg(2048, 1536, 3, 80, [](int x, int y) {
        // The casts wrap at 256, so both ramps repeat across the picture: column 300 gives 44.
        return std::vector<uint8_t>{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77};
    });
    // An eighth of the picture is 256 x 192, still larger than this box, so the strongest
    // reduction is enough.
    const auto box = [](tk::Size) { return tk::Size{100, 75}; };
    const int boxedMb = testsupport::PeakMbOf([&] { tk::DecodeJpeg(jpeg.data(), jpeg.size(), box); });
    const int wholeMb = testsupport::PeakMbOf([&] { tk::DecodeJpeg(jpeg.data(), jpeg.size()); });
    // A negative figure would slip under the upper limit below, so it is ruled out first.
    EXPECT_GE(boxedMb, 0);
    EXPECT_LT(boxedMb, 4 + testsupport::kSanitizerSlackMb);
    EXPECT_GE(wholeMb, 12);  // the measure sees a full-size decoding
}

TEST(GraphicsPictures, BrokenJpegRaisesPictureError)
{
    const Bytes good = RedBlueJpeg(64, 64);
    // Dimensions of 65000 x 65000 in the frame header: over the pixel limit.
    Bytes huge = good;
    // Looks for the start-of-frame marker, FF C0 for baseline or FF C2 for progressive. After it
    // come two bytes of length and one of precision, then the height at i + 5 and the width at i +
    // 7, high byte first: 0xFDE8 is 65000. The loop bound keeps i + 8 inside the data.
    for (size_t i = 0; i + 8 < huge.size(); ++i)
        if (huge[i] == 0xFF && (huge[i + 1] == 0xC0 || huge[i + 1] == 0xC2)) {
            huge[i + 5] = 0xFD;
            huge[i + 6] = 0xE8;
            huge[i + 7] = 0xFD;
            huge[i + 8] = 0xE8;
            break;
        }
    Bytes garbage(500);
    // A fixed pattern, the same in every run. It starts with 11 and 48, not with the FF D8 that
    // opens a JPEG.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
    Bytes badScan = good;
    // Overwrites from the middle up to the last two bytes, so length, beginning and end marker
    // stay as they were and only the content in between is damaged.
    for (size_t i = badScan.size() / 2; i < badScan.size() - 2; ++i) badScan[i] = 0xFF;

    struct Case {
        const char* name;
        Bytes data;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"two bytes", {0xFF, 0xD8}},
        {"garbage", garbage},
        {"header only", Bytes(good.begin(), good.begin() + 200)},
        {"half", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"last byte missing", Bytes(good.begin(), good.end() - 2)},
        {"huge dimensions", huge},
        {"scan data destroyed", badScan},
    };
    for (const Case& c : cases) {
        // Copied into a buffer of exactly its size, so that the sanitizer
        // sees any read past the end.
        std::vector<uint8_t> exact(c.data);
        EXPECT_THROW(tk::DecodeJpeg(exact.data(), exact.size()), tk::PictureError) << c.name;
    }
    // No data at all must raise the same error as damaged data, without the null pointer being
    // read.
    EXPECT_THROW(tk::DecodeJpeg(nullptr, 0), tk::PictureError);
}

TEST(GraphicsPictures, BmpDecodesToOpaqueArgbTopRowFirst)
{
    // Red depends on the column, green on the row, and blue is fixed, so swapped channels or rows
    // in the wrong order change the values expected below.
    const Bytes bmp = MakeBmp(3, 2, [](int x, int y) {
        return std::vector<uint8_t>{static_cast<uint8_t>(x * 100), static_cast<uint8_t>(y * 200), 7};
    });
    const tk::Bitmap b = tk::DecodeBmp(bmp.data(), bmp.size());
    ASSERT_EQ(b.Width(), 3);
    ASSERT_EQ(b.Height(), 2);
    EXPECT_EQ(b.Pixel(0, 0), 0xFF000007u);
    EXPECT_EQ(b.Pixel(2, 0), 0xFFC80007u);
    // Column 1 gives red 100 = 0x64, row 1 gives green 200 = 0xC8, and the alpha is filled in as
    // 0xFF.
    EXPECT_EQ(b.Pixel(1, 1), 0xFF64C807u);
    EXPECT_EQ(b.ColorAt(2, 1), tk::RGB(200, 200, 7));
}

TEST(GraphicsPictures, BrokenBmpRaisesPictureError)
{
    const Bytes good = MakeBmp(16, 16, [](int, int) { return std::vector<uint8_t>{1, 2, 3}; });
    Bytes huge = good;
    // Width is at offset 18 and height at 22, each four bytes with the low one first. The fourth
    // bytes are already 0 for a size of 16, so both become 0xFFFF, 65535 pixels, with hardly any
    // data behind them.
    huge[18] = 0xFF;
    huge[19] = 0xFF;
    huge[20] = 0x00;
    huge[22] = 0xFF;
    huge[23] = 0xFF;
    huge[24] = 0x00;
    Bytes notBmp = good;
    // Everything after the first letter stays valid, so only the check of the signature can reject
    // this one.
    notBmp[0] = 'X';
    struct Case {
        const char* name;
        Bytes data;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"signature only", {'B', 'M'}},
        {"not a bitmap", notBmp},
        {"pixels cut off", Bytes(good.begin(), good.begin() + 100)},
        {"huge dimensions", huge},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> exact(c.data);
        EXPECT_THROW(tk::DecodeBmp(exact.data(), exact.size()), tk::PictureError) << c.name;
    }
}

TEST(GraphicsPictures, PngIsWrittenAndReadsBackUnchanged)
{
    testsupport::TempDir dir;
    tk::Bitmap bitmap(5, 3, 0xFF102030u);
    bitmap.SetPixel(4, 2, 0xFFFF0000u);
    // Half transparent white shows that alpha is stored and that the colour is not multiplied by
    // it, which would turn FF into about 80.
    bitmap.SetPixel(0, 1, 0x80FFFFFFu);
    const std::string path = dir / "shot.png";
    ASSERT_TRUE(tk::WritePng(bitmap, path));

    png_image image{};
    // libpng refuses the structure unless its version is set and the rest is zero, which the empty
    // braces above see to.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_BGRA;  // as 32-bit words on this machine: 0xAARRGGBB
    ASSERT_EQ(image.width, 5u);
    ASSERT_EQ(image.height, 3u);
    std::vector<uint32_t> pixels(15);
    // No background is given because alpha is kept, a row stride of 0 means rows without gaps, and
    // no colour map is needed for this format.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(pixels, bitmap.Pixels());

    // Failure to write is reported by the return value, not by an exception, and a missing folder
    // is not created.
    EXPECT_FALSE(tk::WritePng(bitmap, dir / "no-such-folder/shot.png"));
    // A bitmap without pixels is refused in the same way.
    EXPECT_FALSE(tk::WritePng(tk::Bitmap(), dir / "empty.png"));
}

}  // namespace
