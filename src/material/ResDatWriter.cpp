// Builds a resource archive in memory.
#include "material/ResDatWriter.h"

#include <limits>
#include <utility>

namespace {

// Entries wait in the order they were added; Build checks both size limits before it writes
// anything, then writes the records and after them the data in that same order. Numbers go out low
// byte first, whatever the machine's own byte order.
void PutInt32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

void ResDatWriter::Add(std::string name, std::vector<uint8_t> data, uint8_t kind)
{
    items.push_back(Item{std::move(name), std::move(data), kind});
}

size_t ResDatWriter::DirectorySize() const
{
    size_t size = 4;
    // The 17 bytes are four 32-bit fields and the zero that ends the name, so this must change
    // together with the record written in Build. One 3-byte name gives 4 + 3 + 17 = 24.
    for (const Item& item : items) size += item.name.size() + 17;
    return size;
}

bool ResDatWriter::Build(std::vector<uint8_t>& out, std::string& error) const
{
    out.clear();
    const size_t directory = DirectorySize();
    if (directory > RESDATFILE::DirectoryBlockSize) {
        error = "the directory would take " + std::to_string(directory) + " bytes, more than the " +
                std::to_string(RESDATFILE::DirectoryBlockSize) + " an archive allows";
        return false;
    }
    size_t total = directory;
    for (const Item& item : items) total += item.data.size();
    if (total > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        error = "the archive would be larger than 2 GiB";
        return false;
    }
    out.reserve(total);
    PutInt32(out, static_cast<uint32_t>(items.size()));
    // Offsets count from the start of the archive: with a directory of 44 and 10 bytes in the
    // first entry, the entries start at 44 and 54.
    size_t offset = directory;
    for (const Item& item : items) {
        PutInt32(out, 0);  // not read by the reader
        out.insert(out.end(), item.name.begin(), item.name.end());
        out.push_back(0);
        PutInt32(out, static_cast<uint32_t>(offset));
        PutInt32(out, static_cast<uint32_t>(item.data.size()));
        PutInt32(out, item.kind);
        offset += item.data.size();
    }
    for (const Item& item : items) out.insert(out.end(), item.data.begin(), item.data.end());
    return true;
}
