// Scaling of pictures in software: area averaging when shrinking, bilinear
// when enlarging, per axis.
#include "toolkit/BitmapScaling.h"

#include <algorithm>
#include <cmath>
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
            if (tap.first + 1 < source && frac > 0.0)
                tap.weights.push_back(static_cast<float>(frac));
        }
        if (tap.weights.empty()) {
            tap.first = std::clamp(tap.first, 0, source - 1);
            tap.weights.push_back(1.0f);
        }
    }
    return taps;
}

}  // namespace

Bitmap ScalePart(const Bitmap& picture, int destWidth, int destHeight, const Rect& part)
{
    const Rect r{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, destWidth),
                 std::min(part.bottom, destHeight)};
    if (picture.Empty() || r.Width() <= 0 || r.Height() <= 0)
        return {};
    const std::vector<Tap> xs = Taps(picture.Width(), destWidth, r.left, r.right);
    const std::vector<Tap> ys = Taps(picture.Height(), destHeight, r.top, r.bottom);

    // Columns first into a float buffer of (part width) x (source rows used).
    const int rowFirst = ys.front().first;
    const int rowLast = ys.back().first + static_cast<int>(ys.back().weights.size());
    const int rows = rowLast - rowFirst;
    const int width = r.Width();
    std::vector<float> mid(static_cast<size_t>(width) * rows * 4);
    for (int sy = rowFirst; sy < rowLast; ++sy)
        for (int x = 0; x < width; ++x) {
            const Tap& tap = xs[static_cast<size_t>(x)];
            float acc[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                const uint32_t p = picture.Pixel(tap.first + static_cast<int>(k), sy);
                const float w = tap.weights[k];
                acc[0] += w * static_cast<float>((p >> 24) & 0xFF);
                acc[1] += w * static_cast<float>((p >> 16) & 0xFF);
                acc[2] += w * static_cast<float>((p >> 8) & 0xFF);
                acc[3] += w * static_cast<float>(p & 0xFF);
            }
            float* m = &mid[(static_cast<size_t>(sy - rowFirst) * width + x) * 4];
            std::copy(acc, acc + 4, m);
        }

    Bitmap out(width, r.Height());
    for (int y = 0; y < r.Height(); ++y) {
        const Tap& tap = ys[static_cast<size_t>(y)];
        for (int x = 0; x < width; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                const float* m = &mid[(static_cast<size_t>(tap.first + static_cast<int>(k) - rowFirst) * width + x) * 4];
                for (int c = 0; c < 4; ++c)
                    acc[c] += tap.weights[k] * m[c];
            }
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c)
                p = (p << 8) | static_cast<uint32_t>(std::clamp(std::lround(acc[c]), 0L, 255L));
            out.SetPixel(x, y, p);
        }
    }
    return out;
}

}  // namespace tk
