// Builds a resource archive in memory.
#include "archive/ResDatWriter.h"

#include <limits>
#include <map>
#include <utility>

namespace {

void PutInt32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

size_t ResDatWriter::Add(std::string name, std::vector<uint8_t> data, uint8_t kind)
{
    items.push_back(Item{std::move(name), std::make_shared<const std::vector<uint8_t>>(std::move(data)), kind});
    return items.size() - 1;
}

void ResDatWriter::AddSharing(std::string name, size_t position, uint8_t kind)
{
    items.push_back(Item{std::move(name), items.at(position).data, kind});
}

size_t ResDatWriter::DirectorySize() const
{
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
    // Each run of data once, at the place of its first entry.
    std::map<const std::vector<uint8_t>*, size_t> offsets;
    size_t total = directory;
    for (const Item& item : items) {
        if (offsets.emplace(item.data.get(), total).second) total += item.data->size();
    }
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
        PutInt32(out, static_cast<uint32_t>(offsets.at(item.data.get())));
        PutInt32(out, static_cast<uint32_t>(item.data->size()));
        PutInt32(out, item.kind);
    }
    for (const Item& item : items) {
        if (offsets.at(item.data.get()) == out.size()) out.insert(out.end(), item.data->begin(), item.data->end());
    }
    return true;
}
