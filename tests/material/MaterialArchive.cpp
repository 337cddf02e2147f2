// Test helper: writes small resource archives.
#include "material/MaterialArchive.h"

#include <cstdint>
#include <fstream>

#include "platform/Cp1250.h"

namespace testsupport {

namespace {

// Builds the whole archive in memory and writes it in one go. The directory size is worked out
// first, because the records carry absolute offsets of data that is appended only after the last
// record, in the same order. PutInt stores numbers low byte first on any host.
void PutInt(std::string& out, int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteArchive(const std::string& path, const std::vector<ArchiveEntry>& entries)
{
    size_t directory = 4;
    // 17 is four 4-byte numbers and the name's closing zero; one entry named "a.txt" puts the data
    // at 4 + 5 + 17 = 26.
    for (const auto& e : entries) directory += e.first.size() + 17;
    std::string out;
    PutInt(out, static_cast<int32_t>(entries.size()));
    size_t offset = directory;
    for (const auto& e : entries) {
        PutInt(out, 0);
        out += e.first;
        out.push_back('\0');
        PutInt(out, static_cast<int32_t>(offset));
        PutInt(out, static_cast<int32_t>(e.second.size()));
        PutInt(out, 255);
        offset += e.second.size();
    }
    for (const auto& e : entries) out += e.second;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

std::string Cp(const std::string& utf8)
{
    return platform::Utf8ToCp1250(utf8);
}

}  // namespace testsupport
