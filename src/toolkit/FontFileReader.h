// A font file read through a descriptor, with a few small windows of the file
// kept: FreeType asks for a glyph's data in several small reads (its header,
// its outline, its instructions) that go back and forth between a few tables,
// and the glyphs of one text lie close together, so most reads are served from
// a window instead of a call each.
#pragma once

#include <array>
#include <cstddef>

namespace tk {

class FontFileReader {
public:
    /// Takes the descriptor (closed with the reader) of a file of `size` bytes.
    FontFileReader(int descriptor, unsigned long size);
    ~FontFileReader();
    FontFileReader(const FontFileReader&) = delete;
    FontFileReader& operator=(const FontFileReader&) = delete;

    /// Copies up to `count` bytes at `offset`; the number copied (fewer only
    /// at the file's end or on a read error).
    unsigned long Read(unsigned long offset, unsigned char* buffer, unsigned long count);
    unsigned long Size() const { return size_; }

private:
    static constexpr size_t kWindowBytes = 8 * 1024;
    static constexpr size_t kWindows = 4;

    struct Window {
        unsigned long start = 0;
        unsigned long length = 0;  // 0: holds nothing
        unsigned long lastUse = 0;
        std::array<unsigned char, kWindowBytes> bytes;
    };

    /// Reads straight from the file.
    unsigned long ReadFile(unsigned long offset, unsigned char* buffer, unsigned long count) const;
    /// The window holding the bytes, filled in place of the least recently
    /// used one when none does; null when the file does not hold them.
    Window* WindowFor(unsigned long offset, unsigned long count);

    int descriptor_;
    unsigned long size_;
    unsigned long uses_ = 0;
    std::array<Window, kWindows> windows_;
};

}  // namespace tk
