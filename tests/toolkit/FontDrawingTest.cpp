// Drawn text: the surface is exactly the text's extent, in the font's colour
// with the coverage as alpha and the baseline at the ascent; a text drawn at
// one size, then others (more than a face keeps), then the first again gives
// the same pixels; a face makes bold and slanted glyphs of a regular file; a
// character the font lacks is drawn as its missing-character glyph.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/FontEngine.h"
#include "toolkit/FontFinder.h"
#include "toolkit/FreeTypeFace.h"

namespace {

tk::Font Make(const std::string& name, int size, bool bold = false, bool italic = false)
{
    tk::Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

/// The alpha of every pixel, row by row.
std::vector<unsigned char> AlphaOf(const SDL_Surface& s)
{
    std::vector<unsigned char> alpha;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) alpha.push_back(static_cast<unsigned char>(row[x] >> 24));
    }
    return alpha;
}

long Ink(const std::vector<unsigned char>& alpha)
{
    long sum = 0;
    for (unsigned char a : alpha) sum += a;
    return sum;
}

// "Zażółć gęślą jaźń", "ŻÓŁW", "jajko" and blanks in CP1250.
const char* const kPolish = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
const char* const kCapitals = "\xAF\xD3\xA3W";

TEST(FontDrawing, TheSurfaceIsTheTextsExtentInTheFontsColour)
{
    tk::FontEngine fonts;
    const std::string math = "DejaVu Math TeX Gyre";
    for (const tk::Font& font : {Make("Arial", 12), Make("Verdana", 9, true), Make("Arial", 30, false, true),
                                 Make(math, 14, true, true), Make("MS Sans Serif", 8)}) {
        for (const char* text : {kPolish, kCapitals, "jajko", " a ", "W"}) {
            tk::Font coloured = font;
            coloured.color = 0x3366CC;  // red 0xCC, green 0x66, blue 0x33
            const tk::TextSurface s = fonts.RenderText(coloured, text);
            ASSERT_TRUE(s) << font.name << " " << text;
            const tk::Size extent = fonts.TextExtent(coloured, text);
            EXPECT_EQ(s->w, extent.cx) << font.name << " " << font.size << " " << text;
            EXPECT_EQ(s->h, extent.cy) << font.name << " " << font.size << " " << text;
            EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
            const auto* pixels = static_cast<const Uint32*>(s->pixels);
            EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xCC6633u);
            EXPECT_GT(Ink(AlphaOf(*s)), 0) << font.name << " " << text;
        }
    }
    EXPECT_FALSE(fonts.RenderText(Make("Arial", 12), ""));
}

TEST(FontDrawing, TheBaselineIsAtTheAscent)
{
    // Arial at 12 points: ascent 15 pixels; "Hx" stands on the baseline, so
    // its last row with ink is the one above it.
    tk::FontEngine fonts;
    const tk::TextSurface s = fonts.RenderText(Make("Arial", 12), "Hx");
    ASSERT_TRUE(s);
    const std::vector<unsigned char> alpha = AlphaOf(*s);
    int lastInked = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha[static_cast<size_t>(y * s->w + x)] > 128) lastInked = y;
    EXPECT_EQ(lastInked, 14);
}

TEST(FontDrawing, SwitchingSizesGivesTheSamePixelsAgain)
{
    // More sizes in between than a face keeps scaled, so the first size is
    // also scaled again from nothing.
    tk::FontEngine fonts;
    const tk::Font first = Make("Verdana", 11);
    const tk::TextSurface before = fonts.RenderText(first, kPolish);
    ASSERT_TRUE(before);
    const std::vector<unsigned char> expected = AlphaOf(*before);
    const tk::Size extent = fonts.TextExtent(first, kPolish);
    for (int round = 0; round < 2; ++round) {
        const int sizes = round == 0 ? 1 : 40;
        for (int i = 0; i < sizes; ++i) {
            const tk::TextSurface other = fonts.RenderText(Make("Verdana", 20 + i), kPolish);
            ASSERT_TRUE(other);
        }
        const tk::TextSurface again = fonts.RenderText(first, kPolish);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->w, before->w) << round;
        EXPECT_EQ(again->h, before->h) << round;
        EXPECT_EQ(AlphaOf(*again), expected) << round;
        tk::FontEngine fresh;
        EXPECT_EQ(fresh.TextExtent(first, kPolish).cx, extent.cx);
    }
    EXPECT_EQ(fonts.OpenFaces(), 1u);
}

TEST(FontDrawing, BoldAndSlantAreMadeForAFileWithoutSuchFaces)
{
    // Fontconfig reports a file it would make bold or slanted as bold or
    // italic itself, so the engine is handed such a file only by a finder that
    // tells; the face's synthesis is tried directly on the regular file.
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    {
        const std::unique_ptr<tk::FreeTypeFace> face = tk::FreeTypeFace::Open(
            library, tk::FontFinder::Find("Arial", false, false).path);
        ASSERT_TRUE(face);
        ASSERT_TRUE(face->Activate(16));
        const unsigned h = face->GlyphIndex(U'H');
        const auto loaded = [&](unsigned synthesis) {
            const tk::Glyph* glyph = face->Load(h, synthesis, true);
            return glyph ? *glyph : tk::Glyph{};
        };
        const tk::Glyph regular = loaded(tk::kSynthesiseNothing);
        const tk::Glyph bold = loaded(tk::kSynthesiseBold);
        const tk::Glyph italic = loaded(tk::kSynthesiseItalic);
        ASSERT_TRUE(regular.rasterised && bold.rasterised && italic.rasterised);
        EXPECT_GT(bold.advance, regular.advance);
        EXPECT_GT(bold.width, regular.width);
        EXPECT_GT(Ink(bold.coverage), Ink(regular.coverage) * 11 / 10);
        // The slant leans the tops of the letters right: the same advance, a
        // wider box.
        EXPECT_EQ(italic.advance, regular.advance);
        EXPECT_GT(italic.width, regular.width);
        // Each synthesis is kept apart: the regular glyph is still the regular one.
        EXPECT_EQ(loaded(tk::kSynthesiseNothing).coverage, regular.coverage);
    }
    FT_Done_FreeType(library);
}

TEST(FontDrawing, ACharacterTheFontLacksIsDrawnAsItsMissingCharacterGlyph)
{
    // Byte 0x81 has no character in CP1250 and stands for U+FFFD, which
    // Liberation Sans does not have.
    tk::FontEngine fonts;
    const tk::Font font = Make("Arial", 20);
    const tk::TextSurface with = fonts.RenderText(font,
                                                  "a\x81"
                                                  "b");
    const tk::TextSurface without = fonts.RenderText(font, "ab");
    ASSERT_TRUE(with && without);
    EXPECT_GT(with->w, without->w + 5);
    EXPECT_GT(Ink(AlphaOf(*with)), Ink(AlphaOf(*without)));
    EXPECT_EQ(with->w, fonts.TextWidth(font,
                                       "a\x81"
                                       "b"));
}

}  // namespace
