// Reads of a font file, served from the kept window where they fall in it.
#include "toolkit/FontFileReader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tk {

namespace {

// The window starts on a page, where the file's pages begin.
constexpr unsigned long kPageBytes = 4096;

}  // namespace

FontFileReader::FontFileReader(int descriptor, unsigned long size) : descriptor_(descriptor), size_(size) {}

FontFileReader::~FontFileReader()
{
    close(descriptor_);
}

unsigned long FontFileReader::ReadFile(unsigned long offset, unsigned char* buffer, unsigned long count) const
{
    unsigned long done = 0;
    while (done < count) {
        const ssize_t n = pread(descriptor_, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

FontFileReader::Window* FontFileReader::WindowFor(unsigned long offset, unsigned long count)
{
    Window* oldest = &windows_[0];
    for (Window& w : windows_) {
        if (w.length > 0 && offset >= w.start && offset + count <= w.start + w.length) return &w;
        if (w.lastUse < oldest->lastUse) oldest = &w;
    }
    oldest->start = offset - offset % kPageBytes;
    oldest->length = ReadFile(oldest->start, oldest->bytes.data(),
                              std::min<unsigned long>(kWindowBytes, size_ - oldest->start));
    if (offset + count > oldest->start + oldest->length) {
        // A short read: nothing is kept that the file may not hold.
        oldest->length = 0;
        return nullptr;
    }
    return oldest;
}

unsigned long FontFileReader::Read(unsigned long offset, unsigned char* buffer, unsigned long count)
{
    if (offset >= size_ || count == 0) return 0;
    count = std::min(count, size_ - offset);
    // Large reads (whole tables, read once) go straight to the caller, and so
    // does one that would straddle a window's end.
    if (count > kWindowBytes - offset % kPageBytes) return ReadFile(offset, buffer, count);
    Window* window = WindowFor(offset, count);
    if (window == nullptr) return ReadFile(offset, buffer, count);
    window->lastUse = ++uses_;
    std::memcpy(buffer, window->bytes.data() + (offset - window->start), count);
    return count;
}

}  // namespace tk
