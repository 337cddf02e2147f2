// The kept glyphs of one size and style, emptied when they grow past their
// bounds.
#include "toolkit/GlyphCache.h"

#include <utility>

namespace tk {

namespace {

// Far more glyphs than the texts of a screen use at one size, so that only a
// size used for many different texts ever refills the store.
constexpr size_t kMaxGlyphs = 1024;
// Coverage kept per size and style: the letters of a very large size fill it
// sooner than the count.
constexpr size_t kMaxBytes = 1u << 20;

}  // namespace

const Glyph* GlyphCache::Find(unsigned index, bool needCoverage) const
{
    const auto it = glyphs_.find(index);
    if (it == glyphs_.end() || (needCoverage && !it->second.rasterised)) return nullptr;
    return &it->second;
}

const Glyph& GlyphCache::Keep(unsigned index, Glyph glyph)
{
    if (const auto it = glyphs_.find(index); it != glyphs_.end()) {
        bytes_ -= it->second.coverage.size();
        glyphs_.erase(it);
    }
    if (glyphs_.size() >= kMaxGlyphs || bytes_ + glyph.coverage.size() > kMaxBytes) {
        glyphs_.clear();
        bytes_ = 0;
    }
    bytes_ += glyph.coverage.size();
    return glyphs_.insert_or_assign(index, std::move(glyph)).first->second;
}

}  // namespace tk
