// A font file opened with FreeType. The file is read through a descriptor kept
// open, a glyph's outline when the glyph is first needed, so the file itself
// is never resident; each point size gets a scaled size of its own, so that
// drawing at several sizes in turn runs the font's hinting program once per
// size; glyphs are hinted as the font's instructions say, rendered
// anti-aliased, and made bold or slanted when the file has no such face.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <list>
#include <memory>
#include <string>

#include "toolkit/FontFileReader.h"
#include "toolkit/GlyphCache.h"

namespace tk {

/// What is made of a glyph that its file does not have: flags to combine.
enum Synthesis : unsigned { kSynthesiseNothing = 0, kSynthesiseBold = 1, kSynthesiseItalic = 2 };

/// A line's vertical metrics in whole pixels, from the face's scaled ascender
/// and descender (the descent is negative).
struct LineMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;
};

class FreeTypeFace {
public:
    /// The face of the file, or null when the file cannot be read as a font.
    static std::unique_ptr<FreeTypeFace> Open(FT_Library library, const std::string& path);
    ~FreeTypeFace();
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    /// Makes the size (points at 96 dpi) the one the calls below use; false
    /// when the face cannot be scaled to it.
    bool Activate(int points);

    LineMetrics Metrics() const;
    /// The glyph of a character; 0 (the font's missing-character glyph) when
    /// the font lacks it.
    unsigned GlyphIndex(char32_t character) const;
    /// The kerning between two glyphs from the font's kerning table, in 1/64
    /// pixel, unrounded; 0 for a font without one, or whose positioning table
    /// kerns Latin letters only in texts that name their script.
    long Kerning(unsigned left, unsigned right) const;
    /// The glyph with the synthesis asked, measured and with its coverage when
    /// `needCoverage`; null when it cannot be loaded. Valid until the next call.
    const Glyph* Load(unsigned index, unsigned synthesis, bool needCoverage);

private:
    /// The face at one point size and the glyphs kept for it, per synthesis.
    struct ScaledSize {
        int points = 0;
        FT_Size size = nullptr;
        LineMetrics metrics;
        GlyphCache glyphs[4];
    };

    FreeTypeFace(int descriptor, unsigned long fileSize);

    FontFileReader reader_;
    FT_StreamRec stream_{};
    FT_Face face_ = nullptr;
    bool kerns_ = false;
    std::list<ScaledSize> sizes_;  // the active size first, then the most recently used
};

}  // namespace tk
