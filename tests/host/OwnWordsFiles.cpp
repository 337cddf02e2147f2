#include "OwnWordsFiles.h"

#include <cmath>
#include <vector>

#include "fixtures/JpegEncoding.h"
#include "platform/Files.h"

namespace hosttest {

void WriteJpeg(const std::string& path, int width, int height, std::array<uint8_t, 3> rgb)
{
    const auto jpeg = fixtures::EncodeJpeg(width, height, 3, 90,
                                           [&](int, int) { return std::vector<uint8_t>(rgb.begin(), rgb.end()); });
    platform::WriteWholeFile(path, jpeg);
}

void WriteWave(const std::string& path, int ms, int lie)
{
    constexpr int kRate = 16000;
    const int samples = kRate * ms / 1000;
    std::vector<uint8_t> data;
    for (int i = 0; i < samples; ++i) {
        const auto v = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / kRate));
        data.push_back(static_cast<uint8_t>(v & 0xff));
        data.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
    }
    std::vector<uint8_t> out;
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v & 0xff));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto declared = static_cast<uint32_t>(data.size()) * static_cast<uint32_t>(lie);
    tag("RIFF");
    u32(36 + declared);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(declared);
    out.insert(out.end(), data.begin(), data.end());
    platform::WriteWholeFile(path, out);
}

bool WaitsForAPart(const HostRun& run)
{
    if (run.errors.find("not available") != std::string::npos) return true;
    for (const std::string& line : run.lines) {
        if (line.find("not available") != std::string::npos) return true;
    }
    return false;
}

}  // namespace hosttest
