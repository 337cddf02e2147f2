// Builds a resource archive: the count, one record per entry, then the data
// of the entries in the order they were added. The material tool and the
// host's composer of own material pack with it; the module itself never
// writes archives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "archive/ArchiveDirectory.h"

class ResDatWriter {
public:
    /// Adds an entry; `name` is CP1250 with "\" separators, stored as given.
    /// Returns the entry's position, for AddSharing.
    size_t Add(std::string name, std::vector<uint8_t> data, uint8_t kind = EntryDerived);
    /// Adds an entry whose record points at the data of the entry at
    /// `position` (one recording under two names is stored once).
    void AddSharing(std::string name, size_t position, uint8_t kind = EntryDerived);
    /// Adds an entry with `size` bytes at `data`, which are not copied: they
    /// must stay unchanged until the last Build.
    void AddUnowned(std::string name, const uint8_t* data, size_t size, uint8_t kind = EntryDerived);
    size_t Count() const { return items.size(); }

    /// Bytes the count and all records take.
    size_t DirectorySize() const;

    /// The whole archive. False, with a reason in `error`, when the directory
    /// would not fit the first kDirectoryBlockSize bytes or the archive would
    /// outgrow 32-bit offsets.
    bool Build(std::vector<uint8_t>& out, std::string& error) const;

private:
    struct Item {
        std::string name;
        const uint8_t* data = nullptr;
        size_t size = 0;
        uint8_t kind = EntryDerived;
        std::shared_ptr<const std::vector<uint8_t>> owned;  // what `data` points into, when the writer keeps it
        size_t source = 0;  // the position of the entry whose data this one's record points at
    };
    std::vector<Item> items;
};
