// Reading an archive's directory within the bounds of its block and its file.
#include "archive/ArchiveDirectory.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/Cp1250.h"

namespace {

// Assembles the value byte by byte, low byte first, so neither the host's byte order nor the
// alignment of `p` matters. Bytes 04 01 00 00 give 260.
int32_t ReadInt32(const uint8_t* p)
{
    // Each byte is widened to unsigned before the shift, since a top byte of 0x80 or more would
    // not fit a signed int shifted by 24.
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(v);
}

// Starts from a fresh directory, so entries read before the bad record are dropped with it.
ArchiveDirectory Rejected(const char* reason)
{
    ArchiveDirectory rejected;
    rejected.failure = reason;
    return rejected;
}

}  // namespace

uint8_t DeriveEntryKind(std::string_view lowerName)
{
    // Only the part after the last backslash is searched, so a dot in a folder name is not taken
    // for an extension.
    const size_t slash = lowerName.rfind('\\');
    const std::string_view last = slash == std::string_view::npos ? lowerName : lowerName.substr(slash + 1);
    const size_t dot = last.rfind('.');
    if (dot == std::string_view::npos) return EntryDerived;
    const std::string_view ext = last.substr(dot);
    if (ext == ".jpg" || ext == ".jpeg") return EntryJpeg;
    if (ext == ".txt") return EntryText;
    if (ext == ".wav") return EntryWave;
    if (ext == ".bmp") return EntryBitmap;
    return EntryDerived;
}

ArchiveDirectory ParseArchiveDirectory(const uint8_t* block, size_t got, int64_t fileSize)
{
    // A directory is only trusted as far as both the block and the file go.
    const char* const pastEnd = got < kDirectoryBlockSize ? "the directory runs past the end of the file"
                                                          : "the directory runs past the first 262144 bytes";
    ArchiveDirectory directory;
    if (got < 4) return Rejected(pastEnd);
    const int32_t count = ReadInt32(block);
    // `pos` never exceeds `got`, because each record is checked whole before `pos` moves past it.
    // The unsigned `got - pos` below relies on this.
    size_t pos = 4;
    for (int32_t i = 0; i < count; ++i) {
        // 4 skipped bytes, then the name, its zero byte, and 12 bytes.
        if (got - pos < 4 + 1 + 12) return Rejected(pastEnd);
        const uint8_t* nameStart = block + pos + 4;
        const void* zero = std::memchr(nameStart, 0, got - pos - 4);
        if (zero == nullptr) return Rejected(pastEnd);
        const size_t nameLength = static_cast<const uint8_t*>(zero) - nameStart;
        // The zero byte may be found with fewer than 12 bytes behind it, so the fields need this
        // second check before they are read.
        if (got - pos < nameLength + 17) return Rejected(pastEnd);
        const uint8_t* fields = nameStart + nameLength + 1;
        FILEENTRY entry;
        entry.name = platform::LowerCaseCp1250(std::string_view(reinterpret_cast<const char*>(nameStart), nameLength));
        entry.offset = ReadInt32(fields);
        entry.size = ReadInt32(fields + 4);
        entry.kind = fields[8];
        if (entry.kind == EntryDerived) entry.kind = DeriveEntryKind(entry.name);
        pos += nameLength + 17;

        // Data outside the file: the entry is left out, the rest stays usable.
        const int64_t dataBytes = std::max<int32_t>(entry.size, 0);
        // The sum is made in 64 bits, so a large offset plus a large size cannot wrap round and
        // pass.
        if (entry.offset < 0 || entry.offset + dataBytes > fileSize) {
            ++directory.skippedEntries;
            continue;
        }
        directory.entries.push_back(std::move(entry));
    }
    return directory;
}
