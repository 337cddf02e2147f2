// Builds a resource archive: the count, one record per entry, then the data
// of every entry in the same order. The material tool packs with it; the
// module itself never writes archives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "material/ResDatFile.h"

class ResDatWriter {
public:
    /// Adds an entry; `name` is CP1250 with "\" separators, stored as given.
    void Add(std::string name, std::vector<uint8_t> data, uint8_t kind = EntryDerived);
    size_t Count() const { return items.size(); }

    /// Bytes the count and all records take.
    size_t DirectorySize() const;

    /// The whole archive. False, with a reason in `error`, when the directory
    /// would not fit the first RESDATFILE::DirectoryBlockSize bytes or the
    /// archive would outgrow 32-bit offsets.
    bool Build(std::vector<uint8_t>& out, std::string& error) const;

private:
    struct Item {
        std::string name;
        std::vector<uint8_t> data;
        uint8_t kind = EntryDerived;
    };
    std::vector<Item> items;
};
