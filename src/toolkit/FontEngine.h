// Text measurement and text drawing: fonts by family name (FontFinder), drawn
// with FreeType at 96 dpi. Texts are CP1250 byte strings.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/Font.h"
#include "toolkit/Types.h"

struct SDL_Surface;

namespace tk {

/// Frees a surface the engine made.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using TextSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

class FontEngine {
public:
    FontEngine();
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    /// Width and height in pixels of the text drawn in the font; the height
    /// is the font's line height also for an empty text, more when a glyph
    /// reaches above or below the line. Each text is measured once per font
    /// and the answer kept.
    Size TextExtent(const Font& font, std::string_view cp1250Text);
    int TextWidth(const Font& font, std::string_view cp1250Text) { return TextExtent(font, cp1250Text).cx; }
    int TextHeight(const Font& font, std::string_view cp1250Text) { return TextExtent(font, cp1250Text).cy; }

    /// The font's line height in pixels (0 when no font file opens).
    int LineHeight(const Font& font);

    /// The text drawn in the font's colour on a new ARGB8888 surface of
    /// exactly its extent, the alpha of each pixel being the glyphs' coverage;
    /// null for a text of no width or when no font file opens.
    TextSurface RenderText(const Font& font, std::string_view cp1250Text);

    /// The font files opened so far: one face per file serves all its sizes
    /// and styles.
    size_t OpenFaces() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tk
