// Test helper for the archive tests: lays out archive bytes record by record,
// also broken ones (any count, offsets and sizes that do not fit the file),
// and small RIFF WAVE images.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace archivetest {

class RawArchive {
public:
    /// An entry whose data follows the directory.
    RawArchive& Add(std::string name, std::string data, uint32_t kind = 255)
    {
        records.push_back({std::move(name), std::move(data), {}, {}, kind});
        return *this;
    }
    /// A record with the given offset and size and no data of its own.
    RawArchive& AddRaw(std::string name, int32_t offset, int32_t size, uint32_t kind = 255)
    {
        records.push_back({std::move(name), {}, offset, size, kind});
        return *this;
    }
    /// Stored count other than the number of records.
    RawArchive& Count(int32_t n)
    {
        count = n;
        return *this;
    }
    /// Puts the data of the entries at this offset instead of right behind
    /// the directory (the gap is filled with zeros).
    RawArchive& DataAt(size_t offset)
    {
        dataAt = offset;
        return *this;
    }

    std::string Bytes() const
    {
        size_t directory = 4;
        for (const Record& r : records) directory += r.name.size() + 17;
        const size_t dataStart = dataAt ? *dataAt : directory;
        std::string out;
        Put(out, static_cast<uint32_t>(count ? *count : static_cast<int32_t>(records.size())));
        size_t offset = dataStart;
        for (const Record& r : records) {
            Put(out, 0xDEADBEEF);  // the skipped bytes: anything goes
            out += r.name;
            out.push_back('\0');
            Put(out, static_cast<uint32_t>(r.offset ? *r.offset : static_cast<int32_t>(offset)));
            Put(out, static_cast<uint32_t>(r.size ? *r.size : static_cast<int32_t>(r.data.size())));
            Put(out, r.kind);
            if (!r.offset) offset += r.data.size();
        }
        out.resize(std::max(out.size(), dataStart), '\0');
        for (const Record& r : records)
            if (!r.offset) out += r.data;
        return out;
    }

    void Write(const std::string& path) const { WriteFile(path, Bytes()); }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    static void Put(std::string& out, uint32_t v)
    {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }

private:
    struct Record {
        std::string name;
        std::string data;
        std::optional<int32_t> offset;
        std::optional<int32_t> size;
        uint32_t kind;
    };
    std::vector<Record> records;
    std::optional<int32_t> count;
    std::optional<size_t> dataAt;
};

/// A silent 8 kHz, 8-bit mono PCM WAVE image of `ms` milliseconds; `fill`
/// makes images of the same length distinguishable.
inline std::string Wave(int ms, char fill = static_cast<char>(0x80))
{
    const uint32_t samples = static_cast<uint32_t>(8 * ms);
    std::string w = "RIFF";
    RawArchive::Put(w, 36 + samples);
    w += "WAVEfmt ";
    RawArchive::Put(w, 16);
    w += std::string("\x01\x00\x01\x00", 4);  // PCM, mono
    RawArchive::Put(w, 8000);
    RawArchive::Put(w, 8000);
    w += std::string("\x01\x00\x08\x00", 4);  // block align 1, 8 bits
    w += "data";
    RawArchive::Put(w, samples);
    w += std::string(samples, fill);
    return w;
}

/// An archive test: a temporary folder and an archive written into it under
/// the name the module looks for.
class ArchiveFileTest : public ::testing::Test {
protected:
    std::string Write(const RawArchive& raw) const
    {
        const std::string path = dir / "kel_Brevanto.dat";
        raw.Write(path);
        return path;
    }
    testsupport::TempDir dir;
};

}  // namespace archivetest
