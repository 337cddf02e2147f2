// Builds RIFF WAVE images in memory for the sound tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platformtest {

class WaveImage {
public:
    /// "RIFF" <size> "WAVE"; the size is fixed by Bytes().
    WaveImage() { Tag("RIFF").U32(0).Tag("WAVE"); }

    WaveImage& Format(int channels, int rate, int bits, int formatTag = 1)
    {
        const int blockAlign = channels * bits / 8;
        return Tag("fmt ")
            .U32(16)
            .U16(formatTag)
            .U16(channels)
            .U32(static_cast<uint32_t>(rate))
            .U32(static_cast<uint32_t>(rate) * static_cast<uint32_t>(blockAlign))
            .U16(blockAlign)
            .U16(bits);
    }
    /// A data chunk of `count` sample bytes; `declared` overrides its size field.
    WaveImage& Data(size_t count, int64_t declared = -1) { return Chunk("data", count, declared); }
    /// A data chunk of the given sample bytes.
    WaveImage& Data(const std::vector<uint8_t>& bytes)
    {
        Tag("data").U32(static_cast<uint32_t>(bytes.size()));
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        if (bytes.size() % 2 == 1) {
            bytes_.push_back(0);
        }
        return *this;
    }
    /// Any chunk, padded to an even length as the format asks.
    WaveImage& Chunk(const char* tag, size_t count, int64_t declared = -1)
    {
        Tag(tag).U32(static_cast<uint32_t>(declared >= 0 ? static_cast<uint64_t>(declared) : count));
        for (size_t i = 0; i < count; ++i) {
            bytes_.push_back(static_cast<uint8_t>(0x80 + i % 7));
        }
        if (count % 2 == 1 && declared < 0) {
            bytes_.push_back(0);
        }
        return *this;
    }
    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> out = bytes_;
        const auto size = static_cast<uint32_t>(out.size() - 8);
        for (int i = 0; i < 4; ++i) {
            out[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
        }
        return out;
    }

private:
    WaveImage& Tag(const char* tag)
    {
        for (int i = 0; i < 4; ++i) {
            bytes_.push_back(static_cast<uint8_t>(tag[i]));
        }
        return *this;
    }
    WaveImage& U16(int v)
    {
        bytes_.push_back(static_cast<uint8_t>(v));
        bytes_.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    WaveImage& U32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i) {
            bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
        return *this;
    }

    std::vector<uint8_t> bytes_;
};

}  // namespace platformtest
