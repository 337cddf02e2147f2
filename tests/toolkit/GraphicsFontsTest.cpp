// Fonts: family names resolve through fontconfig to the expected files, text
// is measured for real (wider with a larger size, bold wider than regular),
// point sizes map to pixel heights at 96 dpi, a measurement kept by an engine
// is the one a fresh engine makes, one face serves every size and style of a
// file with the pixels of a font opened for it alone, and engines may overlap
// in time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/FontEngine.h"
#include "toolkit/FontFinder.h"

namespace {

std::string FileName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

tk::Font Make(const std::string& name, int size, bool bold = false)
{
    tk::Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

TEST(GraphicsFonts, FamiliesResolveToTheirMetricCompatibleFiles)
{
    EXPECT_EQ(FileName(tk::FontFinder::Find("Arial", false, false).path).rfind("LiberationSans-Regular", 0), 0u);
    EXPECT_EQ(FileName(tk::FontFinder::Find("Arial", true, false).path).rfind("LiberationSans-Bold", 0), 0u);
    EXPECT_EQ(FileName(tk::FontFinder::Find("Verdana", false, false).path).rfind("DejaVuSans", 0), 0u);
    // Whatever fontconfig answers for a family it does not know, it is a file.
    EXPECT_FALSE(tk::FontFinder::Find("MS Sans Serif", false, false).path.empty());
}

TEST(GraphicsFonts, PointSizesAreCharacterHeightsAt96Dpi)
{
    struct Case {
        int points;
        int pixels;
    };
    for (const Case c : {Case{8, 11}, Case{9, 12}, Case{12, 16}, Case{24, 32}, Case{1, 1}}) {
        tk::Font f;
        f.size = c.points;
        EXPECT_EQ(f.PixelHeight(), c.pixels) << c.points;
        tk::Font g;
        g.SetPixelHeight(c.pixels);
        EXPECT_EQ(g.size, c.points) << c.pixels;
    }
}

TEST(GraphicsFonts, TextExtentGrowsWithTheSizeAndIsZeroWideForEmptyText)
{
    tk::FontEngine fonts;
    int lastWidth = 0;
    int lastHeight = 0;
    for (int size = 1; size <= 60; ++size) {
        const tk::Size e = fonts.TextExtent(Make("Arial", size), "PROSZE POPRAWIC");
        EXPECT_GE(e.cx, lastWidth) << size;
        EXPECT_GE(e.cy, lastHeight) << size;
        lastWidth = e.cx;
        lastHeight = e.cy;
    }
    const tk::Size small = fonts.TextExtent(Make("Arial", 8), "Trening");
    const tk::Size large = fonts.TextExtent(Make("Arial", 16), "Trening");
    EXPECT_GT(large.cx, small.cx + small.cx / 2);
    EXPECT_GT(large.cy, small.cy);
    // 8 points: character height 11 pixels, a line a little taller.
    EXPECT_GE(small.cy, 11);
    EXPECT_LE(small.cy, 15);

    const tk::Size empty = fonts.TextExtent(Make("Arial", 8), "");
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, small.cy);
}

TEST(GraphicsFonts, BoldIsWiderAndOutOfRangeSizesStillMeasure)
{
    tk::FontEngine fonts;
    EXPECT_GT(fonts.TextWidth(Make("Arial", 20, true), "gotowe"), fonts.TextWidth(Make("Arial", 20), "gotowe"));
    EXPECT_GT(fonts.TextWidth(Make("Arial", 0), "a"), 0);
    EXPECT_GT(fonts.TextWidth(Make("Arial", -5), "a"), 0);
    EXPECT_GT(fonts.TextWidth(Make("No Such Family Anywhere", 10), "abc"), 0);
}

TEST(GraphicsFonts, PolishLettersAreMeasuredAsThemselves)
{
    // "ąłż" in CP1250; without conversion they would be invalid UTF-8.
    tk::FontEngine fonts;
    const tk::Font f = Make("Arial", 20);
    EXPECT_GT(fonts.TextWidth(f, "\xB9\xB3\xBF"), 0);
    EXPECT_LT(fonts.TextWidth(f, "\xB3"), fonts.TextWidth(f, "W"));
}

TEST(GraphicsFonts, KeptMeasurementsAreTheOnesAFreshEngineMakes)
{
    // The same texts in fonts that differ only in size, weight or slant, each
    // measured twice on one engine (the second time from what it kept).
    std::vector<tk::Font> fonts = {Make("Arial", 12), Make("Arial", 13), Make("Arial", 12, true), Make("Verdana", 12)};
    fonts.push_back(fonts[0]);
    fonts.back().italic = true;
    const char* texts[] = {"Data", "Poziom", "W", "\xB9\xB3\xBF", "Czas treningu [min]", "  "};
    tk::FontEngine kept;
    for (int round = 0; round < 2; ++round) {
        for (const tk::Font& f : fonts) {
            for (const char* text : texts) {
                tk::FontEngine fresh;
                const tk::Size expected = fresh.TextExtent(f, text);
                const tk::Size got = kept.TextExtent(f, text);
                EXPECT_EQ(got.cx, expected.cx) << f.name << " " << f.size << " " << text << " round " << round;
                EXPECT_EQ(got.cy, expected.cy) << f.name << " " << f.size << " " << text << " round " << round;
            }
        }
    }
}

// The text drawn in the font, as its pixels row by row (empty if nothing drew).
std::vector<unsigned char> Drawn(tk::FontEngine& fonts, const tk::Font& f, const char* cp1250)
{
    std::vector<unsigned char> pixels;
    const tk::TextSurface s = fonts.RenderText(f, cp1250);
    if (!s) return pixels;
    const int rowBytes = s->w * s->format->BytesPerPixel;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(s->pixels) + y * s->pitch;
        pixels.insert(pixels.end(), row, row + rowBytes);
    }
    pixels.push_back(static_cast<unsigned char>(s->w));
    return pixels;
}

TEST(GraphicsFonts, OneFaceServesEverySizeAndStyleOfAFileWithTheSamePixels)
{
    // Sizes and styles in turn on one engine, back and forth, against an
    // engine that opens only that font. The math family has one file, which
    // its bold and italic resolve to as well.
    const std::string math = "DejaVu Math TeX Gyre";
    std::vector<tk::Font> fonts = {Make("Verdana", 9), Make("Verdana", 16),  Make("Verdana", 9, true),
                                   Make(math, 12),     Make(math, 12, true), Make("Arial", 14),
                                   Make(math, 10),     Make("Verdana", 9)};
    fonts.push_back(Make(math, 12));
    fonts.back().italic = true;
    fonts.push_back(Make(math, 12));
    tk::FontEngine shared;
    std::set<std::string> files;
    for (const tk::Font& f : fonts) {
        tk::FontEngine alone;
        const std::vector<unsigned char> expected = Drawn(alone, f, "Historia trening\xF3w");
        ASSERT_FALSE(expected.empty()) << f.name << " " << f.size;
        EXPECT_EQ(Drawn(shared, f, "Historia trening\xF3w"), expected)
            << f.name << " " << f.size << (f.bold ? " bold" : "") << (f.italic ? " italic" : "");
        EXPECT_EQ(shared.LineHeight(f), alone.LineHeight(f)) << f.name << " " << f.size;
        files.insert(tk::FontFinder::Find(f.name, f.bold, f.italic).path);
    }
    EXPECT_LT(files.size(), fonts.size());
    EXPECT_EQ(shared.OpenFaces(), files.size());
}

TEST(GraphicsFonts, AnEngineKeepsWorkingAfterAnotherIsDestroyed)
{
    auto first = std::make_unique<tk::FontEngine>();
    const int before = first->TextWidth(Make("Arial", 12), "Poziom");
    {
        tk::FontEngine second;
        EXPECT_EQ(second.TextWidth(Make("Arial", 12), "Poziom"), before);
    }
    EXPECT_EQ(first->TextWidth(Make("Arial", 12), "Poziom"), before);
    EXPECT_GE(first->TextWidth(Make("Arial", 13), "Poziom"), before);
}

}  // namespace
