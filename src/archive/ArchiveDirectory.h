// The directory of a resource archive: the entry kinds, one entry in memory,
// and reading the count and records out of the file's first block, trusting
// them only as far as the block and the file go. Format only: the module's
// archive, the material tool and the host's composer read it alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Entry kinds as the directory stores them (lowest byte of the kind field).
enum FileEntryKind : uint8_t {
    EntryText = 1,
    EntryJpeg = 2,
    EntryWave = 3,
    EntryBitmap = 4,
    EntryDerived = 255,  // stored: derive from the name; read: unknown extension
};

/// One directory entry in memory.
struct FILEENTRY {
    std::string name;  // CP1250, lower-cased when the directory is read
    int32_t size = 0;
    int32_t offset = 0;
    uint8_t kind = EntryDerived;
};

/// The largest directory: the count and all records lie in this many first
/// bytes of the file.
inline constexpr size_t kDirectoryBlockSize = 0x40000;

/// The kind an entry gets when its stored kind is EntryDerived, from the
/// extension of the lower-cased name.
uint8_t DeriveEntryKind(std::string_view lowerName);

/// What reading a directory gave.
struct ArchiveDirectory {
    /// In file order; names lower-cased, kinds derived.
    std::vector<FILEENTRY> entries;
    /// Records left out because their data does not lie inside the file.
    int skippedEntries = 0;
    /// Why the directory was rejected (then no entries); empty when it was read.
    std::string failure;
};

/// Reads the directory from `block`, the first `got` bytes of a file of
/// `fileSize` bytes (`got` is at most kDirectoryBlockSize).
ArchiveDirectory ParseArchiveDirectory(const uint8_t* block, size_t got, int64_t fileSize);
