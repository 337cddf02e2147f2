/*
 * Makes sample input files from nothing but their parameters, so tests need no stored media. Both
 * functions build the whole file in memory and write it in one go.
 */
#include "OwnWordsFiles.h"

#include <cmath>
#include <vector>

#include "fixtures/JpegEncoding.h"
#include "platform/Files.h"

namespace hosttest {

void WriteJpeg(const std::string& path, int width, int height, std::array<uint8_t, 3> rgb)
{
    // The callback ignores the pixel's position, which makes the picture one flat colour.
    const auto jpeg = fixtures::EncodeJpeg(width, height, 3, 90,
                                           [&](int, int) { return std::vector<uint8_t>(rgb.begin(), rgb.end()); });
    platform::WriteWholeFile(path, jpeg);
}

void WriteWave(const std::string& path, int ms, int lie)
{
    constexpr int kRate = 16000;
    constexpr size_t kHeader = 44;
    const size_t samples = static_cast<size_t>(kRate) * static_cast<size_t>(ms) / 1000;
    std::vector<uint8_t> out(kHeader + 2 * samples);
    // WAV numbers are little-endian: 16000 (0x3E80) goes out as 80 3E 00 00.
    auto put = [&](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    auto tag = [&](size_t at, const char* t) {
        for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(t[i]);
    };
    // Only the two size fields use this value; the buffer keeps its true length, so a `lie` above
    // 1 promises missing sound.
    const auto declared = static_cast<uint32_t>(2 * samples) * static_cast<uint32_t>(lie);
    tag(0, "RIFF");
    put(4, 36 + declared, 4);
    tag(8, "WAVE");
    tag(12, "fmt ");
    put(16, 16, 4);
    put(20, 1, 2);  // PCM
    put(22, 1, 2);  // mono
    put(24, kRate, 4);
    put(28, kRate * 2, 4);
    put(32, 2, 2);
    put(34, 16, 2);
    tag(36, "data");
    put(40, declared, 4);
    for (size_t i = 0; i < samples; ++i) {
        const auto v = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / kRate));
        put(kHeader + 2 * i, static_cast<uint16_t>(v), 2);
    }
    platform::WriteWholeFile(path, out);
}

}  // namespace hosttest
