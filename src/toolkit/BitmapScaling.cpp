// Scaling of pictures in software: area averaging when shrinking, bilinear
// when enlarging, per axis, one destination row at a time.
#include "toolkit/BitmapScaling.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tk {

namespace {

/// For one axis: destination pixel d takes `count` source pixels from
/// `first` on, with the weights from `weight` on in the axis's table.
struct Tap {
    int first = 0;
    int count = 0;
    size_t weight = 0;
};

struct Taps {
    std::vector<Tap> taps;
    std::vector<float> weights;
};

Taps MakeTaps(int source, int dest, int from, int to)
{
    Taps t;
    t.taps.resize(static_cast<size_t>(to - from));
    const double scale = static_cast<double>(source) / dest;
    // At most this many weights a pixel: the table is made once at its size
    // (a very tall picture has a million of them down).
    const double most = scale > 1.0 ? std::ceil(scale) + 1.0 : 2.0;
    t.weights.reserve(
        static_cast<size_t>(std::min<double>(most * (to - from), static_cast<double>(source) + 2.0 * (to - from))));
    for (int d = from; d < to; ++d) {
        Tap& tap = t.taps[static_cast<size_t>(d - from)];
        tap.weight = t.weights.size();
        if (scale > 1.0) {
            // Average the source span [d * scale, (d + 1) * scale).
            const double a = d * scale;
            const double b = std::min<double>(source, (d + 1) * scale);
            tap.first = static_cast<int>(a);
            const int last = std::min(source - 1, static_cast<int>(std::ceil(b)) - 1);
            for (int s = tap.first; s <= last; ++s) {
                const double lo = std::max<double>(a, s);
                const double hi = std::min<double>(b, s + 1);
                t.weights.push_back(static_cast<float>((hi - lo) / (b - a)));
            }
        } else {
            // Bilinear between the two source pixels around the centre.
            const double c = std::clamp((d + 0.5) * scale - 0.5, 0.0, source - 1.0);
            tap.first = static_cast<int>(c);
            const double frac = c - tap.first;
            t.weights.push_back(static_cast<float>(1.0 - frac));
            if (tap.first + 1 < source && frac > 0.0) t.weights.push_back(static_cast<float>(frac));
        }
        if (t.weights.size() == tap.weight) {
            tap.first = std::clamp(tap.first, 0, source - 1);
            t.weights.push_back(1.0f);
        }
        tap.count = static_cast<int>(t.weights.size() - tap.weight);
    }
    return t;
}

/// The four channels of a pixel as one vector, in the order of the pixel's
/// bytes in memory, so that each step works on all four at once; every lane
/// does the same float operations as a channel on its own would.
using Channels = float __attribute__((vector_size(16)));
using Whole = int32_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(4)));

#if defined(__SSE2__)

/// `count` pixels made channel vectors, four pixels a step.
void Unpack(const uint32_t* pixels, int count, Channels* out)
{
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i low = _mm_unpacklo_epi8(four, zero);
        const __m128i high = _mm_unpackhi_epi8(four, zero);
        *out++ = _mm_cvtepi32_ps(_mm_unpacklo_epi16(low, zero));
        *out++ = _mm_cvtepi32_ps(_mm_unpackhi_epi16(low, zero));
        *out++ = _mm_cvtepi32_ps(_mm_unpacklo_epi16(high, zero));
        *out++ = _mm_cvtepi32_ps(_mm_unpackhi_epi16(high, zero));
    }
    for (; i < count; ++i) {
        const __m128i one = _mm_cvtsi32_si128(static_cast<int>(pixels[i]));
        *out++ = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(one, zero), zero));
    }
}

/// The pixel of four sums, each rounded half away from zero and clamped to
/// 0..255, as std::lround and a clamp give it, without the library call and
/// without a branch (the fractions of a photograph's sums fall either way at
/// random).
uint32_t Pack(Channels v)
{
    const __m128 clamped = _mm_min_ps(_mm_max_ps(v, _mm_setzero_ps()), _mm_set1_ps(255.0f));
    const __m128i whole = _mm_cvttps_epi32(clamped);
    const __m128i up = _mm_castps_si128(_mm_cmpge_ps(_mm_sub_ps(clamped, _mm_cvtepi32_ps(whole)), _mm_set1_ps(0.5f)));
    const __m128i rounded = _mm_sub_epi32(whole, up);  // up is -1 where the sum rounds up
    const __m128i words = _mm_packs_epi32(rounded, rounded);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

#else

/// `count` pixels made channel vectors.
void Unpack(const uint32_t* pixels, int count, Channels* out)
{
    for (int i = 0; i < count; ++i) {
        Bytes b;
        std::memcpy(&b, pixels + i, sizeof b);
        *out++ = __builtin_convertvector(b, Channels);
    }
}

/// The pixel of four sums, each rounded half away from zero and clamped to
/// 0..255, as std::lround and a clamp give it, without the library call.
uint32_t Pack(Channels v)
{
    const Channels zero{0.0f, 0.0f, 0.0f, 0.0f};
    const Channels top{255.0f, 255.0f, 255.0f, 255.0f};
    const Channels half{0.5f, 0.5f, 0.5f, 0.5f};
    const Whole above = v > zero;
    v = std::bit_cast<Channels>(std::bit_cast<Whole>(v) & above);
    const Whole below = v < top;
    v = std::bit_cast<Channels>((std::bit_cast<Whole>(v) & below) | (std::bit_cast<Whole>(top) & ~below));
    const Whole whole = __builtin_convertvector(v, Whole);
    const Whole up = (v - __builtin_convertvector(whole, Channels)) >= half;  // -1 where it rounds up
    const Bytes b = __builtin_convertvector(whole - up, Bytes);
    uint32_t out;
    std::memcpy(&out, &b, sizeof out);
    return out;
}

#endif

/// The taps across laid out for the row loop: every destination pixel with
/// the same number of weights, the missing ones 0. A product 0 * p is +0 and
/// adding +0 changes no sum of non-negative terms, so the sums stay exactly
/// those of the taps themselves.
struct Across {
    explicit Across(const Taps& xs)
    {
        for (const Tap& tap : xs.taps) stride = std::max(stride, tap.count);
        from = xs.taps.front().first;
        first.reserve(xs.taps.size());
        weights.assign(xs.taps.size() * static_cast<size_t>(stride), Channels{0.0f, 0.0f, 0.0f, 0.0f});
        Channels* w = weights.data();
        for (const Tap& tap : xs.taps) {
            first.push_back(tap.first - from);
            for (int k = 0; k < tap.count; ++k) {
                const float weight = xs.weights[tap.weight + static_cast<size_t>(k)];
                w[k] = Channels{weight, weight, weight, weight};
            }
            w += stride;
            span = std::max(span, tap.first - from + stride);
        }
    }
    int from = 0;    // the first source pixel any tap reads
    int span = 0;    // how many source pixels from there the taps read, padding included
    int stride = 1;  // weights per destination pixel
    std::vector<int> first;
    std::vector<Channels> weights;  // each in all four lanes
};

template <int Stride>
void SumAcross(const Channels* source, const Across& across, Channels* m)
{
    const Channels* w = across.weights.data();
    const int stride = Stride > 0 ? Stride : across.stride;
    for (const int first : across.first) {
        const Channels* p = source + first;
        Channels sum = w[0] * p[0];  // 0 + x is x
        for (int k = 1; k < stride; ++k) sum += w[k] * p[k];
        *m++ = sum;
        w += stride;
    }
}

/// The source rows the taps of one axis read, made float once per row and
/// then scaled across: the sums per destination pixel. Consecutive
/// destination rows share their source rows (bilinear) or one row at the
/// seam (averaging), so the rows scaled last are kept: `slots` of them, the
/// oldest making room. Rows are asked for in increasing order, and the rows
/// one destination row shares with the one before are the newest kept, so
/// with as many slots as a destination row has taps all of its rows are
/// held at once.
class RowCache {
public:
    RowCache(PixelView picture, const Taps& xs, int slots)
        : picture_(picture), across_(xs),
          // Padding may reach past the picture's edge: those pixels are 0.
          source_(static_cast<size_t>(across_.span), Channels{0.0f, 0.0f, 0.0f, 0.0f}),
          rows_(static_cast<size_t>(slots), std::vector<Channels>(xs.taps.size())),
          held_(static_cast<size_t>(slots), -1)
    {}

    const Channels* Row(int sy)
    {
        for (size_t i = 0; i < held_.size(); ++i)
            if (held_[i] == sy) return rows_[i].data();
        const size_t slot = next_;
        next_ = (next_ + 1) % held_.size();
        Scale(picture_.pixels + static_cast<size_t>(sy) * static_cast<size_t>(picture_.width), rows_[slot].data());
        held_[slot] = sy;
        return rows_[slot].data();
    }

private:
    void Scale(const uint32_t* row, Channels* m)
    {
        Unpack(row + across_.from, std::min(across_.span, picture_.width - across_.from), source_.data());
        switch (across_.stride) {
        case 1: SumAcross<1>(source_.data(), across_, m); break;
        case 2: SumAcross<2>(source_.data(), across_, m); break;
        case 3: SumAcross<3>(source_.data(), across_, m); break;
        case 4: SumAcross<4>(source_.data(), across_, m); break;
        default: SumAcross<0>(source_.data(), across_, m); break;
        }
    }

    PixelView picture_;
    Across across_;
    std::vector<Channels> source_;
    std::vector<std::vector<Channels>> rows_;
    std::vector<int> held_;
    size_t next_ = 0;
};

/// One destination row from its source rows `m` (each scaled across) and
/// their weights, summed down in the order of the taps and packed.
template <int Count>
void SumDown(const Channels* const* m, const float* w, int count, uint32_t* row, int width)
{
    const int n = Count > 0 ? Count : count;
    for (int x = 0; x < width; ++x) {
        Channels a = w[0] * m[0][x];  // 0 + x is x
        for (int k = 1; k < n; ++k) a += w[k] * m[k][x];
        row[x] = Pack(a);
    }
}

/// Destination rows of at most this many source rows are summed down with
/// all their rows held at once.
constexpr int kHeldRows = 4;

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
    const Taps xs = MakeTaps(picture.width, destWidth, r.left, r.right);
    const Taps ys = MakeTaps(picture.height, destHeight, r.top, r.bottom);

    // Each destination row sums its source rows, scaled across first, in the
    // order of the taps, so the result does not depend on which part is
    // asked for.
    const int width = r.Width();
    int most = 1;
    for (const Tap& tap : ys.taps) most = std::max(most, tap.count);
    Bitmap out(width, r.Height());
    if (most <= kHeldRows) {
        // Few source rows to a destination row: all of them held at once,
        // each destination pixel summed down and packed in one step.
        RowCache rows(picture, xs, std::max(most, 2));
        const Channels* m[kHeldRows];
        for (int y = 0; y < r.Height(); ++y) {
            const Tap& tap = ys.taps[static_cast<size_t>(y)];
            for (int k = 0; k < tap.count; ++k) m[k] = rows.Row(tap.first + k);
            const float* w = ys.weights.data() + tap.weight;
            uint32_t* row = out.Pixels().data() + static_cast<size_t>(y) * width;
            switch (tap.count) {
            case 1: SumDown<1>(m, w, tap.count, row, width); break;
            case 2: SumDown<2>(m, w, tap.count, row, width); break;
            case 3: SumDown<3>(m, w, tap.count, row, width); break;
            default: SumDown<0>(m, w, tap.count, row, width); break;
            }
        }
        return out;
    }
    // Many: each source row added to the sums as it comes, two rows held.
    RowCache rows(picture, xs, 2);
    std::vector<Channels> acc(static_cast<size_t>(width));
    for (int y = 0; y < r.Height(); ++y) {
        const Tap& tap = ys.taps[static_cast<size_t>(y)];
        const float* w = ys.weights.data() + tap.weight;
        const Channels* m = rows.Row(tap.first);
        for (Channels& a : acc) a = w[0] * *m++;
        for (int k = 1; k < tap.count; ++k) {
            m = rows.Row(tap.first + k);
            for (Channels& a : acc) a += w[k] * *m++;
        }
        uint32_t* row = out.Pixels().data() + static_cast<size_t>(y) * width;
        for (const Channels& c : acc) *row++ = Pack(c);
    }
    return out;
}

}  // namespace tk
