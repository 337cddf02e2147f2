// Reading the header of a RIFF WAVE image held in memory.
#include "platform/SoundPlayer.h"

#include <cstring>

#include "platform/SoundLimits.h"

namespace platform {

namespace {

// Turns the raw bytes of a sound image into a WaveInfo in two stages. ParseWave walks the chunks
// and reports what the header says, as long as a length can be worked out from it; PlayableWave
// runs that walk and then refuses formats, rates and lengths the players do not take. The small
// readers build numbers byte by byte, lowest first, so neither alignment nor the machine's byte
// order matters. They check no bounds: the caller makes sure the bytes are there. The result holds
// offsets into the caller's image, not a copy of the samples.
uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t ReadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool IsTag(const uint8_t* p, const char* tag)
{
    return std::memcmp(p, tag, 4) == 0;
}

}  // namespace

std::optional<WaveInfo> ParseWave(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < 12 || !IsTag(data, "RIFF") || !IsTag(data + 8, "WAVE")) {
        return std::nullopt;
    }
    WaveInfo info;
    bool haveFormat = false;
    bool haveData = false;
    // Chunks follow one another, each padded to an even length. The RIFF
    // length field is not trusted: the walk is bounded by the image itself.
    size_t pos = 12;
    // The subtraction cannot wrap: pos starts at 12, which size was checked against, and does not
    // pass size while the loop runs. Fewer than 8 bytes left cannot hold a chunk's tag and length.
    while (size - pos >= 8 && !(haveFormat && haveData)) {
        const uint8_t* header = data + pos;
        const size_t chunkSize = ReadU32(header + 4);
        const size_t bodyOffset = pos + 8;
        const size_t available = size - bodyOffset;
        if (IsTag(header, "fmt ") && !haveFormat) {
            if (chunkSize < 16 || available < 16) {
                return std::nullopt;
            }
            const uint8_t* f = data + bodyOffset;
            info.formatTag = ReadU16(f);
            info.channels = ReadU16(f + 2);
            // Dropping the top bit keeps the rate from turning negative as an int.
            info.sampleRate = static_cast<int>(ReadU32(f + 4) & 0x7FFFFFFFu);
            info.blockAlign = ReadU16(f + 12);
            info.bitsPerSample = ReadU16(f + 14);
            haveFormat = true;
        } else if (IsTag(header, "data") && !haveData) {
            info.dataOffset = bodyOffset;
            // A cut-off image plays what is there.
            info.dataBytes = chunkSize < available ? chunkSize : available;
            info.declaredDataBytes = chunkSize;
            haveData = true;
        }
        // A chunk that reaches the end of the image is the last one. Leaving before the sum below
        // also keeps a huge declared length from overflowing pos.
        if (chunkSize >= available) {
            break;
        }
        pos = bodyOffset + chunkSize + (chunkSize & 1u);
        if (pos > size) {
            break;
        }
    }
    if (!haveFormat || !haveData || info.channels == 0 || info.sampleRate == 0 || info.blockAlign == 0) {
        return std::nullopt;
    }
    const auto bytesPerSecond = static_cast<uint64_t>(info.sampleRate) * static_cast<uint64_t>(info.blockAlign);
    // Rounded down: 44100 bytes at 22050 Hz with blocks of 2 bytes give 1000 ms. The zero checks
    // above keep the divisor from being 0.
    info.durationMs = static_cast<int64_t>(static_cast<uint64_t>(info.dataBytes) * 1000u / bytesPerSecond);
    return info;
}

std::optional<WaveInfo> PlayableWave(const uint8_t* data, size_t size, std::string* problem)
{
    const std::optional<WaveInfo> info = ParseWave(data, size);
    const char* why = nullptr;
    // The first rule broken gives the reason, and the later tests may read info because this one
    // caught its absence. For 16-bit stereo the block size must be 2 * 16 / 8 = 4.
    if (!info) why = "not a RIFF WAVE file with a format and a data chunk";
    else if (info->formatTag != 1 || (info->bitsPerSample != 8 && info->bitsPerSample != 16))
        why = "unsupported WAVE format: not plain PCM of 8 or 16 bits";
    else if (info->channels < 1 || info->channels > kMaxChannels)
        why = "unsupported WAVE format: neither mono nor stereo";
    else if (info->blockAlign != info->channels * info->bitsPerSample / 8)
        why = "broken WAVE format: the block size does not match channels and bits";
    else if (info->sampleRate < kMinSampleRate || info->sampleRate > kMaxSampleRate)
        why = "sample rate out of range (1000 to 384000 Hz)";
    else if (info->durationMs > kMaxSoundMs) why = "longer than 2 minutes";
    if (why == nullptr) return info;
    if (problem != nullptr) *problem = why;
    return std::nullopt;
}

}  // namespace platform
