// Scaling of pictures in software: area averaging when shrinking, bilinear
// when enlarging, per axis, one destination row at a time.
#include "toolkit/BitmapScaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {

namespace {

/// For one axis: which source pixels feed destination pixel d, with weights.
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Tap> Taps(int source, int dest, int from, int to)
{
    std::vector<Tap> taps(static_cast<size_t>(to - from));
    const double scale = static_cast<double>(source) / dest;
    for (int d = from; d < to; ++d) {
        Tap& tap = taps[static_cast<size_t>(d - from)];
        if (scale > 1.0) {
            // Average the source span [d * scale, (d + 1) * scale).
            const double a = d * scale;
            const double b = std::min<double>(source, (d + 1) * scale);
            tap.first = static_cast<int>(a);
            const int last = std::min(source - 1, static_cast<int>(std::ceil(b)) - 1);
            tap.weights.reserve(static_cast<size_t>(std::max(last - tap.first + 1, 1)));
            for (int s = tap.first; s <= last; ++s) {
                const double lo = std::max<double>(a, s);
                const double hi = std::min<double>(b, s + 1);
                tap.weights.push_back(static_cast<float>((hi - lo) / (b - a)));
            }
        } else {
            // Bilinear between the two source pixels around the centre.
            const double c = std::clamp((d + 0.5) * scale - 0.5, 0.0, source - 1.0);
            tap.first = static_cast<int>(c);
            const double frac = c - tap.first;
            tap.weights.push_back(static_cast<float>(1.0 - frac));
            if (tap.first + 1 < source && frac > 0.0) tap.weights.push_back(static_cast<float>(frac));
        }
        if (tap.weights.empty()) {
            tap.first = std::clamp(tap.first, 0, source - 1);
            tap.weights.push_back(1.0f);
        }
    }
    return taps;
}

/// The channel value of a sum: rounded half away from zero and clamped to
/// 0..255, as std::lround and a clamp give it, without the library call.
uint32_t Channel(float v)
{
    // Branch-free: the fractions of a photograph's sums fall either way at
    // random.
    v = v > 0.0f ? v : 0.0f;
    v = v < 255.0f ? v : 255.0f;
    const auto whole = static_cast<uint32_t>(v);
    return whole + static_cast<uint32_t>(v - static_cast<float>(whole) >= 0.5f);
}

/// The four channels of a pixel (alpha, red, green, blue) as one vector, so
/// that each step works on all four at once; every lane does the same float
/// operations as a channel on its own would.
using Channels = float __attribute__((vector_size(16)));

Channels Unpack(uint32_t v)
{
    return Channels{static_cast<float>((v >> 24) & 0xFF), static_cast<float>((v >> 16) & 0xFF),
                    static_cast<float>((v >> 8) & 0xFF), static_cast<float>(v & 0xFF)};
}

/// One row of the source scaled across: the sums per destination pixel.
void ScaleRow(const uint32_t* source, const std::vector<Tap>& xs, Channels* m)
{
    for (const Tap& tap : xs) {
        const uint32_t* p = source + tap.first;
        Channels sum{0, 0, 0, 0};
        for (const float w : tap.weights) sum += w * Unpack(*p++);
        *m++ = sum;
    }
}

/// The last two source rows scaled across: consecutive destination rows
/// share their source rows (bilinear) or one row at the seam (averaging).
class RowCache {
public:
    RowCache(PixelView picture, const std::vector<Tap>& xs)
        : picture_(picture), xs_(xs), rows_{std::vector<Channels>(xs.size()), std::vector<Channels>(xs.size())}
    {}

    const Channels* Row(int sy)
    {
        for (int i = 0; i < 2; ++i)
            if (held_[i] == sy) return rows_[i].data();
        const int slot = next_;
        next_ = 1 - next_;
        ScaleRow(picture_.pixels + static_cast<size_t>(sy) * static_cast<size_t>(picture_.width), xs_,
                 rows_[slot].data());
        held_[slot] = sy;
        return rows_[slot].data();
    }

private:
    PixelView picture_;
    const std::vector<Tap>& xs_;
    std::vector<Channels> rows_[2];
    int held_[2] = {-1, -1};
    int next_ = 0;
};

}  // namespace

Bitmap ScalePart(const Bitmap& picture, int destWidth, int destHeight, const Rect& part)
{
    return ScalePart(PixelView{picture.Pixels().data(), picture.Width(), picture.Height()}, destWidth, destHeight,
                     part);
}

Bitmap ScalePart(PixelView picture, int destWidth, int destHeight, const Rect& part)
{
    const Rect r{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, destWidth),
                 std::min(part.bottom, destHeight)};
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0 || r.Width() <= 0 || r.Height() <= 0)
        return {};
    const std::vector<Tap> xs = Taps(picture.width, destWidth, r.left, r.right);
    const std::vector<Tap> ys = Taps(picture.height, destHeight, r.top, r.bottom);

    // Each destination row sums its source rows, scaled across first, in the
    // order of the taps, so the result does not depend on which part is
    // asked for.
    const int width = r.Width();
    RowCache rows(picture, xs);
    Bitmap out(width, r.Height());
    std::vector<Channels> acc(static_cast<size_t>(width));
    for (int y = 0; y < r.Height(); ++y) {
        const Tap& tap = ys[static_cast<size_t>(y)];
        std::fill(acc.begin(), acc.end(), Channels{0, 0, 0, 0});
        for (size_t k = 0; k < tap.weights.size(); ++k) {
            const float w = tap.weights[k];
            const Channels* m = rows.Row(tap.first + static_cast<int>(k));
            for (Channels& a : acc) a += w * *m++;
        }
        uint32_t* row = out.Pixels().data() + static_cast<size_t>(y) * width;
        for (const Channels& c : acc)
            *row++ = (Channel(c[0]) << 24) | (Channel(c[1]) << 16) | (Channel(c[2]) << 8) | Channel(c[3]);
    }
    return out;
}

}  // namespace tk
