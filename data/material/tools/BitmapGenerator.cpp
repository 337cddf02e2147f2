// brevanto-bitmaps OUTDIR: draws the control bar's bitmaps of the sample
// material into OUTDIR/std/: the speaker picture and every bitmap that the
// clock's frame table names (std/clock_<segment>_<NN>.bmp), as 24-bit
// Windows bitmaps.
//
// The clock is a stopwatch whose dial holds a blue sector of the time left:
// frame k shows k/60 of the dial, the empty part growing clockwise from
// twelve o'clock, so the dial empties quarter by quarter (upper right, lower
// right, lower left, upper left). Each segment bitmap is the segment's
// rectangle cut out of the whole frame it is named after, so that any
// combination the frame table makes joins up without seams.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "widgets/CClock.h"

namespace {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The control bar's background, so that the bitmaps sit on it without a box.
constexpr Rgb Background{133, 170, 211};
constexpr Rgb Rim{40, 48, 64};
constexpr Rgb Face{255, 255, 255};
constexpr Rgb TimeLeft{38, 110, 214};
constexpr Rgb Crown{90, 96, 110};
constexpr Rgb CrownAtStart{46, 170, 70};
constexpr double Pi = 3.14159265358979323846;

class Image {
public:
    Image(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width) * height, Background) {}
    int Width() const { return w; }
    int Height() const { return h; }
    Rgb& At(int x, int y) { return pixels[static_cast<size_t>(y) * w + x]; }
    const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }

    Image Crop(int left, int top, int width, int height) const
    {
        Image out(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) out.At(x, y) = At(left + x, top + y);
        return out;
    }

    // Bottom-up rows of BGR triples, each row padded to four bytes.
    bool WriteBmp(const std::filesystem::path& path) const
    {
        const int rowBytes = (w * 3 + 3) / 4 * 4;
        const uint32_t dataSize = static_cast<uint32_t>(rowBytes) * h;
        std::vector<uint8_t> out;
        auto u16 = [&](uint32_t v) { out.push_back(v & 0xFF), out.push_back((v >> 8) & 0xFF); };
        auto u32 = [&](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
        out.push_back('B'), out.push_back('M');
        u32(54 + dataSize), u32(0), u32(54);
        u32(40), u32(static_cast<uint32_t>(w)), u32(static_cast<uint32_t>(h)), u16(1), u16(24), u32(0), u32(dataSize);
        u32(2835), u32(2835), u32(0), u32(0);
        for (int y = h - 1; y >= 0; --y) {
            for (int x = 0; x < w; ++x) {
                const Rgb& c = At(x, y);
                for (double v : {c.b, c.g, c.r})
                    out.push_back(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
            }
            for (int pad = w * 3; pad < rowBytes; ++pad) out.push_back(0);
        }
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return static_cast<bool>(file);
    }

private:
    int w, h;
    std::vector<Rgb> pixels;
};

// Draws by sampling a colour function 4 x 4 times per pixel.
template <class ColourAt>
Image Render(int width, int height, ColourAt colourAt)
{
    Image image(width, height);
    constexpr int n = 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb sum{0, 0, 0};
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const Rgb c = colourAt(x + (sx + 0.5) / n, y + (sy + 0.5) / n);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            image.At(x, y) = {sum.r / (n * n), sum.g / (n * n), sum.b / (n * n)};
        }
    }
    return image;
}

// ---- the clock ----

constexpr int ClockSide = 384;  // twice the 192 units the segment edges are measured in

// Frame k of the whole clock, ClockSide pixels square.
Image ClockFrame(int k)
{
    const double s = ClockSide;
    const double cx = 0.5 * s, cy = 0.50260418 * s;
    const double radius = (161.0 / 192 - 31.0 / 192) / 2 * s;  // the dial fills the inner square
    const double rim = radius * 0.09;
    const double elapsed = 1.0 - k / 60.0;  // share of the dial that is empty
    const Rgb crown = k == 60 ? CrownAtStart : Crown;
    return Render(ClockSide, ClockSide, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double d = std::hypot(dx, dy);
        // The crown on top of the stopwatch, in the top strip.
        const bool stem = std::abs(dx) < s * 0.035 && y > s * 0.075 && y < s * 0.17;
        const bool button = std::abs(dx) < s * 0.085 && y > s * 0.03 && y < s * 0.09;
        if (d > radius) return (stem || button) ? crown : Background;
        if (d > radius - rim) return Rim;
        // Clockwise angle from twelve o'clock, 0 to 1.
        double a = std::atan2(dx, -dy) / (2 * Pi);
        if (a < 0) a += 1;
        Rgb c = (k > 0 && a >= elapsed) ? TimeLeft : Face;
        // Marks at the quarters and a hand at the edge of the time left.
        for (int q = 0; q < 4; ++q) {
            const double qa = q * Pi / 2;
            const double along = dx * std::sin(qa) - dy * std::cos(qa);
            const double across = dx * std::cos(qa) + dy * std::sin(qa);
            if (along > radius * 0.72 && std::abs(across) < s * 0.012) c = Mix(c, Rim, 0.85);
        }
        if (k > 0 && k < 60) {
            const double ha = elapsed * 2 * Pi;
            const double along = dx * std::sin(ha) - dy * std::cos(ha);
            const double across = dx * std::cos(ha) + dy * std::sin(ha);
            if (along > 0 && std::abs(across) < s * 0.01) c = Rim;
        }
        if (d < s * 0.03) c = Rim;
        return c;
    });
}

bool WriteClock(const std::filesystem::path& folder)
{
    std::set<std::pair<int, int>> wanted;  // (segment, bitmap number)
    for (int k = 0; k <= 60; ++k)
        for (int segment = 0; segment < 8; ++segment) wanted.insert({segment, CClock::FrameBitmapNumber(k, segment)});
    std::set<int> frames;
    for (const auto& [segment, number] : wanted) frames.insert(number);
    for (const int frame : frames) {
        const Image image = ClockFrame(frame);
        for (int segment = 0; segment < 8; ++segment) {
            if (!wanted.count({segment, frame})) continue;
            const CClock::PixelRect r = CClock::SegmentPixels(segment, ClockSide);
            char name[32];
            std::snprintf(name, sizeof name, "clock_%d_%02X.bmp", segment, frame);
            if (!image.Crop(r.left, r.top, r.width, r.height).WriteBmp(folder / name)) return false;
        }
    }
    return true;
}

// ---- the speaker ----

// A loudspeaker with three sound waves, the sign that the association can be heard again.
Image Speaker()
{
    constexpr int side = 128;
    const Rgb body{40, 48, 64};
    const Rgb wave{255, 255, 255};
    return Render(side, side, [&](double x, double y) {
        const double u = x / side, v = y / side;  // 0..1
        const double dy = std::abs(v - 0.5);
        // Magnet: a small box; cone: a trapezium opening to the right.
        if (u >= 0.12 && u <= 0.30 && dy <= 0.13) return body;
        if (u > 0.30 && u <= 0.50 && dy <= 0.13 + (u - 0.30) * 1.25) return body;
        // Waves: arcs around the cone's mouth.
        const double d = std::hypot(u - 0.50, v - 0.5);
        const double angle = std::atan2(v - 0.5, u - 0.50);
        if (u > 0.55 && std::abs(angle) < 0.85) {
            for (const double r : {0.16, 0.28, 0.40}) {
                if (std::abs(d - r) < 0.035) return wave;
            }
        }
        return Background;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: brevanto-bitmaps OUTDIR\n"
                     "Draws std/_głośnik.bmp and the clock's std/clock_*.bmp into OUTDIR.\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "std";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::cerr << "brevanto-bitmaps: " << folder.string() << ": " << ec.message() << '\n';
        return 1;
    }
    if (!Speaker().WriteBmp(folder / "_głośnik.bmp") || !WriteClock(folder)) {
        std::cerr << "brevanto-bitmaps: cannot write into " << folder.string() << '\n';
        return 1;
    }
    return 0;
}
