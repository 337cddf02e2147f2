// Builds a resource archive in memory.
#include "archive/ResDatWriter.h"

#include <limits>
#include <utility>

namespace {

void PutInt32(std::vector<uint8_t>& out, uint32_t v)
{
    // Low byte first, the order in which ReadInt32 puts the value together again.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

size_t ResDatWriter::Add(std::string name, std::vector<uint8_t> data, uint8_t kind)
{
    auto owned = std::make_shared<const std::vector<uint8_t>>(std::move(data));
    // `data` points into the vector that `owned` keeps alive, so it stays valid when `items`
    // reallocates. An entry whose `source` is its own position is one that holds data.
    items.push_back(Item{std::move(name), owned->data(), owned->size(), kind, owned, items.size()});
    return items.size() - 1;
}

void ResDatWriter::AddSharing(std::string name, size_t position, uint8_t kind)
{
    // A copy, because push_back may move the items. It keeps `source`, so sharing with an entry
    // that itself shares still leads to the one holding the data. An unknown position throws
    // std::out_of_range.
    Item item = items.at(position);
    item.name = std::move(name);
    item.kind = kind;
    items.push_back(std::move(item));
}

void ResDatWriter::AddUnowned(std::string name, const uint8_t* data, size_t size, uint8_t kind)
{
    items.push_back(Item{std::move(name), data, size, kind, nullptr, items.size()});
}

size_t ResDatWriter::DirectorySize() const
{
    // Must match what Build writes per record: 4 + 1 + 12 bytes beside the name, as the data
    // offsets start from this sum.
    size_t size = 4;
    for (const Item& item : items) size += item.name.size() + 17;
    return size;
}

bool ResDatWriter::Build(std::vector<uint8_t>& out, std::string& error) const
{
    out.clear();
    const size_t directory = DirectorySize();
    if (directory > kDirectoryBlockSize) {
        error = "the directory would take " + std::to_string(directory) + " bytes, more than the " +
                std::to_string(kDirectoryBlockSize) + " an archive allows";
        return false;
    }
    // Each run of data once, at the place of the entry that holds it.
    std::vector<size_t> offsets(items.size());
    size_t total = directory;
    for (size_t i = 0; i < items.size(); ++i) {
        // The offset takes the total before it grows. With a directory of 48 bytes and data of 10
        // and 3 bytes, the offsets are 48 and 58 and the total 61.
        if (items[i].source == i) offsets[i] = total, total += items[i].size;
    }
    // Checked before anything is written, so the offsets and sizes narrowed to 32 bits below all
    // fit.
    if (total > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        error = "the archive would be larger than 2 GiB";
        return false;
    }
    out.reserve(total);
    PutInt32(out, static_cast<uint32_t>(items.size()));
    for (const Item& item : items) {
        PutInt32(out, 0);  // not read by the reader
        out.insert(out.end(), item.name.begin(), item.name.end());
        out.push_back(0);
        PutInt32(out, static_cast<uint32_t>(offsets[item.source]));
        PutInt32(out, static_cast<uint32_t>(item.size));
        PutInt32(out, item.kind);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // Same order and condition as the loop that assigned the offsets, otherwise records would
        // point at the wrong data.
        if (items[i].source == i) out.insert(out.end(), items[i].data, items[i].data + items[i].size);
    }
    return true;
}
