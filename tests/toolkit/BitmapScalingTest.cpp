// Software picture scaling: the pixels against a plain per-pixel reference,
// exactly the float sums of one channel at a time (what earlier pictures and
// screenshots were made with), a clipped part against the same pixels of the
// whole, the rounding of sums that fall half-way, and the memory a very tall
// picture takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "support/PeakMemory.h"
#include "toolkit/BitmapScaling.h"

namespace {

tk::Bitmap Noise(int width, int height, unsigned seed)
{
    std::mt19937 rng(seed);
    tk::Bitmap b(width, height);
    for (uint32_t& p : b.Pixels()) p = static_cast<uint32_t>(rng());
    return b;
}

/// One axis in double precision: the weight of each source pixel in
/// destination pixel d (area average when shrinking, bilinear between the two
/// nearest centres when enlarging).
std::vector<double> Weights(int source, int dest, int d)
{
    std::vector<double> w(static_cast<size_t>(source), 0.0);
    const double scale = static_cast<double>(source) / dest;
    if (scale > 1.0) {
        const double a = d * scale;
        const double b = std::min<double>(source, (d + 1) * scale);
        for (int s = 0; s < source; ++s) {
            const double overlap = std::min<double>(b, s + 1) - std::max<double>(a, s);
            if (overlap > 0) w[static_cast<size_t>(s)] = overlap / (b - a);
        }
    } else {
        const double c = std::clamp((d + 0.5) * scale - 0.5, 0.0, source - 1.0);
        const int s = static_cast<int>(c);
        const double frac = c - s;
        w[static_cast<size_t>(s)] += 1.0 - frac;
        if (s + 1 < source) w[static_cast<size_t>(s + 1)] += frac;
    }
    return w;
}

uint32_t Reference(const tk::Bitmap& picture, int destWidth, int destHeight, int x, int y)
{
    const std::vector<double> wx = Weights(picture.Width(), destWidth, x);
    const std::vector<double> wy = Weights(picture.Height(), destHeight, y);
    uint32_t out = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        double sum = 0;
        for (int sy = 0; sy < picture.Height(); ++sy)
            for (int sx = 0; sx < picture.Width(); ++sx)
                sum += wx[static_cast<size_t>(sx)] * wy[static_cast<size_t>(sy)] *
                       static_cast<double>((picture.Pixel(sx, sy) >> shift) & 0xFF);
        out = (out << 8) | static_cast<uint32_t>(std::clamp(std::lround(sum), 0L, 255L));
    }
    return out;
}

int ChannelDistance(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return most;
}

struct Case {
    int sourceWidth, sourceHeight, destWidth, destHeight;
};

/// One axis's weights in float, as the scaler makes them: (first, weights).
std::pair<int, std::vector<float>> FloatTap(int source, int dest, int d)
{
    const double scale = static_cast<double>(source) / dest;
    std::vector<float> w;
    int first = 0;
    if (scale > 1.0) {
        const double a = d * scale;
        const double b = std::min<double>(source, (d + 1) * scale);
        first = static_cast<int>(a);
        const int last = std::min(source - 1, static_cast<int>(std::ceil(b)) - 1);
        for (int s = first; s <= last; ++s)
            w.push_back(static_cast<float>((std::min<double>(b, s + 1) - std::max<double>(a, s)) / (b - a)));
    } else {
        const double c = std::clamp((d + 0.5) * scale - 0.5, 0.0, source - 1.0);
        first = static_cast<int>(c);
        const double frac = c - first;
        w.push_back(static_cast<float>(1.0 - frac));
        if (first + 1 < source && frac > 0.0) w.push_back(static_cast<float>(frac));
    }
    return {first, w};
}

/// Across first, then down, each sum in float from 0 in the order of the
/// taps, one channel at a time; rounded half away from zero.
uint32_t FloatReference(const tk::Bitmap& picture, int destWidth, int destHeight, int x, int y)
{
    const auto [fx, wx] = FloatTap(picture.Width(), destWidth, x);
    const auto [fy, wy] = FloatTap(picture.Height(), destHeight, y);
    uint32_t out = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        float sum = 0.0f;
        for (size_t j = 0; j < wy.size(); ++j) {
            float across = 0.0f;
            for (size_t i = 0; i < wx.size(); ++i)
                across += wx[i] *
                          static_cast<float>(
                              (picture.Pixel(fx + static_cast<int>(i), fy + static_cast<int>(j)) >> shift) & 0xFF);
            sum += wy[j] * across;
        }
        sum = std::clamp(sum, 0.0f, 255.0f);
        out = (out << 8) | static_cast<uint32_t>(std::lround(sum));
    }
    return out;
}

}  // namespace

TEST(BitmapScaling, PixelsFollowThePlainReference)
{
    // Shrinking, enlarging, one axis each way, an odd ratio, a single pixel.
    for (const Case c :
         {Case{12, 9, 5, 4}, Case{5, 4, 13, 11}, Case{12, 3, 5, 8}, Case{7, 7, 3, 7}, Case{1, 1, 4, 3}}) {
        const tk::Bitmap picture = Noise(c.sourceWidth, c.sourceHeight, 3);
        const tk::Bitmap scaled = tk::ScalePart(picture, c.destWidth, c.destHeight, {0, 0, c.destWidth, c.destHeight});
        ASSERT_EQ(scaled.Width(), c.destWidth);
        ASSERT_EQ(scaled.Height(), c.destHeight);
        for (int y = 0; y < c.destHeight; ++y)
            for (int x = 0; x < c.destWidth; ++x)
                ASSERT_LE(ChannelDistance(scaled.Pixel(x, y), Reference(picture, c.destWidth, c.destHeight, x, y)), 1)
                    << c.sourceWidth << "x" << c.sourceHeight << " to " << c.destWidth << "x" << c.destHeight << " at "
                    << x << "," << y;
    }
}

TEST(BitmapScaling, PixelsAreExactlyTheFloatSumsOfOneChannelAtATime)
{
    // Ratios that give one, two, three, four and many taps a pixel, both ways.
    for (const Case c : {Case{512, 512, 272, 272}, Case{300, 200, 101, 97}, Case{64, 48, 15, 11}, Case{40, 30, 9, 4},
                         Case{90, 7, 4, 20}, Case{13, 9, 40, 31}, Case{7, 5, 7, 5}}) {
        const tk::Bitmap picture = Noise(c.sourceWidth, c.sourceHeight, 17);
        const tk::Bitmap scaled = tk::ScalePart(picture, c.destWidth, c.destHeight, {0, 0, c.destWidth, c.destHeight});
        for (int y = 0; y < c.destHeight; ++y)
            for (int x = 0; x < c.destWidth; ++x)
                ASSERT_EQ(scaled.Pixel(x, y), FloatReference(picture, c.destWidth, c.destHeight, x, y))
                    << c.sourceWidth << "x" << c.sourceHeight << " to " << c.destWidth << "x" << c.destHeight << " at "
                    << x << "," << y;
    }
}

TEST(BitmapScaling, APartHasExactlyThePixelsOfTheWhole)
{
    for (const Case c : {Case{40, 30, 17, 13}, Case{9, 7, 31, 23}}) {
        const tk::Bitmap picture = Noise(c.sourceWidth, c.sourceHeight, 11);
        const tk::Bitmap whole = tk::ScalePart(picture, c.destWidth, c.destHeight, {0, 0, c.destWidth, c.destHeight});
        // Inside, at the corners, and reaching past the edges (cut to them).
        for (const tk::Rect part : {tk::Rect{3, 2, 11, 9}, tk::Rect{0, 0, 1, 1},
                                    tk::Rect{c.destWidth - 4, c.destHeight - 3, c.destWidth, c.destHeight},
                                    tk::Rect{-5, 4, 6, c.destHeight + 9}}) {
            const tk::Bitmap piece = tk::ScalePart(picture, c.destWidth, c.destHeight, part);
            const int left = std::max(part.left, 0);
            const int top = std::max(part.top, 0);
            ASSERT_EQ(piece.Width(), std::min(part.right, c.destWidth) - left);
            ASSERT_EQ(piece.Height(), std::min(part.bottom, c.destHeight) - top);
            for (int y = 0; y < piece.Height(); ++y)
                for (int x = 0; x < piece.Width(); ++x)
                    ASSERT_EQ(piece.Pixel(x, y), whole.Pixel(left + x, top + y)) << "at " << x << "," << y;
        }
    }
}

TEST(BitmapScaling, HalfWaySumsRoundUpAndTheSameSizeKeepsEveryPixel)
{
    tk::Bitmap pair(2, 1);
    pair.SetPixel(0, 0, 0x00000000u);
    pair.SetPixel(1, 0, 0xFF01FF03u);
    // Each channel averages to half its value: 0x7F.8 -> 0x80, 0.5 -> 1, 1.5 -> 2.
    EXPECT_EQ(tk::ScalePart(pair, 1, 1, {0, 0, 1, 1}).Pixel(0, 0), 0x80018002u);

    const tk::Bitmap picture = Noise(6, 5, 7);
    EXPECT_EQ(tk::ScalePart(picture, 6, 5, {0, 0, 6, 5}).Pixels(), picture.Pixels());
    EXPECT_TRUE(tk::ScalePart(picture, 6, 5, {6, 0, 9, 5}).Empty());
}

TEST(BitmapScaling, ATallPictureScalesInBoundedMemory)
{
    // 4 x 1,000,000 pixels (16 MB) into 17 x 9: a buffer of the destination's
    // width for every source row would take 272 MB; row by row needs a few.
    const tk::Bitmap tall = Noise(4, 1000000, 5);
    tk::Bitmap small;
    const int peakMb = testsupport::PeakMbOf([&] { small = tk::ScalePart(tall, 17, 9, {0, 0, 17, 9}); });
    EXPECT_GE(peakMb, 0);
    EXPECT_LT(peakMb, 8);
}
