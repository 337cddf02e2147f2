// Text measurement and text drawing sources: fonts by family name (FontFinder),
// opened with SDL2_ttf at 96 dpi. Texts are CP1250 byte strings.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/Font.h"
#include "toolkit/Types.h"

struct _TTF_Font;

namespace tk {

class FontEngine {
public:
    FontEngine();
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    /// Width and height in pixels of the text drawn in the font; the height
    /// is the font's line height also for an empty text. Each text is
    /// measured once per font and the answer kept.
    Size TextExtent(const Font& font, std::string_view cp1250Text);
    int TextWidth(const Font& font, std::string_view cp1250Text) { return TextExtent(font, cp1250Text).cx; }
    int TextHeight(const Font& font, std::string_view cp1250Text) { return TextExtent(font, cp1250Text).cy; }

    /// The opened font for drawing, set to the font's size and style until the
    /// next call; never null once the engine found any font file.
    _TTF_Font* Open(const Font& font);
    /// The font files opened so far: one face per file serves all its sizes
    /// and styles, set to each as it is used.
    size_t OpenFaces() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tk
