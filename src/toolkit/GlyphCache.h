// Glyphs kept for one face at one size and style: their placement metrics and,
// once drawn, their coverage, so that a text is laid out and drawn without
// loading or rasterising the same glyph again. Bounded: a full store starts
// again.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace tk {

/// A glyph as laid out and drawn: its box in whole pixels from the pen on the
/// baseline, its advance and, once rasterised, its coverage (one byte a
/// pixel, row by row, 0 = none, 255 = full).
struct Glyph {
    int left = 0;  // from the pen to the box's first column
    int top = 0;   // from the baseline up to the box's first row
    int width = 0;
    int rows = 0;
    long advance = 0;  // 1/64 pixel
    bool rasterised = false;
    std::vector<unsigned char> coverage;  // rows * width when rasterised
};

class GlyphCache {
public:
    /// The kept glyph, or null; with `needCoverage`, null also when the kept
    /// glyph was only measured.
    const Glyph* Find(unsigned index, bool needCoverage) const;
    /// Keeps the glyph (replacing what was kept of it) and returns it. A
    /// pointer returned before may no longer be valid.
    const Glyph& Keep(unsigned index, Glyph glyph);

    size_t Count() const { return glyphs_.size(); }
    size_t Bytes() const { return bytes_; }

private:
    std::unordered_map<unsigned, Glyph> glyphs_;
    size_t bytes_ = 0;
};

}  // namespace tk
