// Hostile pictures and recordings: tiny files that claim huge sizes, broken
// headers, absurd rates. Each is refused, with its reason, within a bounded
// peak of memory, both by the module's own decoders (EntryCheck, which the
// screen's decoders share) and by `brevanto check` on an archive that uses it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/BmpEncoding.h"
#include "fixtures/JpegEncoding.h"
#include "material/EntryCheck.h"
#include "material/MaterialArchive.h"
#include "platform/Cp1250.h"
#include "platform/WaveImage.h"
#include "support/PeakMemory.h"
#include "support/TempDir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Overwrites two bytes in place and never grows the buffer, so `at` + 1 must lie inside it.
// Bitmaps and WAVE files store the low byte first, JPEG the high one: 8000 (0x1F40) becomes 40 1F
// or, with bigEndian, 1F 40.
void Put16(Bytes& b, size_t at, unsigned v, bool bigEndian = false)
{
    b[at + (bigEndian ? 1 : 0)] = static_cast<uint8_t>(v);
    b[at + (bigEndian ? 0 : 1)] = static_cast<uint8_t>(v >> 8);
}

// Low byte first. Callers cast signed values to uint32_t, which keeps their bit pattern.
void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

Bytes SmallJpeg()
{
    // The factors keep the colours within a byte: 63 * 4 = 252 and 47 * 5 = 235.
    return fixtures::EncodeJpeg(64, 48, 3, 90, [](int x, int y) {
        return std::vector<uint8_t>{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 5), 90};
    });
}

/// The JPEG with the frame header's dimensions replaced.
Bytes JpegClaiming(unsigned width, unsigned height)
{
    Bytes b = SmallJpeg();
    // FF C0 opens the baseline frame header: marker (2), length (2), precision (1), then height at
    // +5 and width at +7. The compressed data is left as it was, so it still covers just 64 x 48
    // pixels whatever the header claims.
    for (size_t i = 0; i + 9 < b.size(); ++i) {
        if (b[i] == 0xFF && b[i + 1] == 0xC0) {
            Put16(b, i + 5, height, true);
            Put16(b, i + 7, width, true);
            break;
        }
    }
    return b;
}

/// A bitmap header of 40 bytes with the given fields, then `dataBytes` bytes.
Bytes BmpClaiming(int32_t width, int32_t height, unsigned bits, uint32_t compression, size_t dataBytes)
{
    // The palette has 4 bytes for each of the 2^bits colours. With 1 bit that is 8, so the pixels
    // start at 62, and 31 bytes of data make the file 93 bytes long.
    const size_t palette = bits <= 8 ? (size_t{4} << bits) : 0;
    const size_t offset = 54 + palette;
    Bytes b(offset + dataBytes, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, static_cast<uint32_t>(offset));
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<uint32_t>(width));
    Put32(b, 22, static_cast<uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, bits);
    Put32(b, 30, compression);
    return b;
}

/// A WAVE image; `blockAlign` overrides the consistent value when not 0.
Bytes Wave(int channels, int rate, int bits, size_t dataBytes, int formatTag = 1, int blockAlign = 0)
{
    Bytes b = platformtest::WaveImage().Format(channels, rate, bits, formatTag).Data(dataBytes).Bytes();
    // Offset 32 is the block size field when the format chunk comes first in the file. It is
    // patched afterwards so that the other fields stay consistent.
    if (blockAlign != 0) Put16(b, 32, static_cast<unsigned>(blockAlign));
    return b;
}

struct Case {
    const char* what;
    // The name matters as much as the bytes: it is passed to EntryProblem, and it decides which
    // message the tool prints.
    std::string entry;  // the name the archive holds it under (CP1250), used by the material
    Bytes bytes;
    const char* reason;  // part of the reason given
};

std::vector<Case> Cases()
{
    const Bytes good = SmallJpeg();
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    png.resize(200, 0);
    const std::string speaker = platform::Utf8ToCp1250("std\\_głośnik.bmp");
    // The claims are chosen to reach different checks. 8 x 8000 at 1 bit passes the size limit but
    // needs 8000 rows of 4 bytes, 32000 against the 31 present, so it is too short. 1 << 20 bytes
    // at 1000 Hz, 8 bits, last about 1048 seconds, far over 2 minutes. 9000 x 40 has few pixels
    // but one side that is too long.
    return {
        {"a PNG named .jpg", "fot\\kot.jpg", png, "JPEG: Not a JPEG file"},
        {"a JPEG of 1 kB claiming 8000 x 6000", "fot\\kot.jpg", JpegClaiming(8000, 6000), "too short"},
        {"a JPEG claiming 9000 pixels a side", "fot\\kot.jpg", JpegClaiming(9000, 40), "too large"},
        {"a cut-off JPEG", "fot\\kot.jpg", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() * 2 / 3)),
         "JPEG:"},
        {"a progressive JPEG of 60 scans", "fot\\kot.jpg", fixtures::EncodeProgressiveJpeg(64, 64, 60), "scans"},
        {"an empty bitmap", speaker, {}, "no data"},
        {"a 93-byte bitmap claiming 8 x 6094856", speaker, BmpClaiming(8, 6094856, 1, 0, 31), "bad picture size"},
        {"a 93-byte bitmap claiming 8 x 8000", speaker, BmpClaiming(8, 8000, 1, 0, 31), "too short"},
        {"a run-length bitmap of 100 bytes claiming 4000 x 4000", speaker, BmpClaiming(4000, 4000, 8, 1, 100),
         "too short"},
        {"a bitmap claiming 9000 pixels a side", speaker, BmpClaiming(9000, 2, 24, 0, 60000), "bad picture size"},
        {"a bitmap of 7 bits a pixel", speaker, BmpClaiming(4, 4, 7, 0, 64), "bits a pixel"},
        {"RIFF and WAVE only",
         "_ping_dobrze.wav",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
         "not a RIFF WAVE"},
        {"1 MB at 1000 Hz", "_ping_dobrze.wav", Wave(1, 1000, 8, 1 << 20), "longer than 2 minutes"},
        {"a rate of 4 Hz", "_ping_dobrze.wav", Wave(1, 4, 16, 64), "sample rate out of range"},
        {"16-bit stereo with a block of 1 byte", "_ping_dobrze.wav", Wave(2, 22050, 16, 4000, 1, 1), "block size"},
        {"floating-point samples", "_ping_dobrze.wav", Wave(1, 22050, 32, 4000, 3), "not plain PCM"},
        {"three channels", "_ping_dobrze.wav", Wave(3, 22050, 16, 6000), "neither mono nor stereo"},
    };
}

// A file that cannot be opened gives an empty string, which then fails the checks on the content.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(HostileEntries, RefusedByTheModulesDecodersWithinBoundedMemory)
{
    for (const Case& c : Cases()) {
        const std::string problem = EntryProblem(c.entry, c.bytes);
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
        // The entry is decoded a second time for the measurement. The bound is far below what a
        // decoder would need if it believed the header: 8000 x 6000 pixels at 3 bytes are 144 MB.
        const int peakMb = testsupport::PeakMbOf([&] { EntryProblem(c.entry, c.bytes); });
        EXPECT_GE(peakMb, 0) << c.what;
        EXPECT_LT(peakMb, 16) << c.what;
    }
}

TEST(HostileEntries, NamedByCheckWithinBoundedMemory)
{
    testsupport::TempDir dir;
    const std::string tool = std::string(TARNILO_BINARY_DIR) + "/bin/brevanto";
    for (const Case& c : Cases()) {
        const std::string archive = dir / "hostile.dat";
        ASSERT_TRUE(testsupport::WriteArchive(archive, {{"kel_Brevanto.txt", "POZIOM\n1 mruczy kot\n"},
                                                        {c.entry, std::string(c.bytes.begin(), c.bytes.end())}}));
        // GNU time measures the tool alone (its own fork starts afresh).
        const std::string command = "/usr/bin/time -f %M -o '" + (dir / "peak") + "' '" + tool + "' check '" + archive +
                                    "' > '" + (dir / "out") + "' 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.what;
        // GNU time passes on the tool's exit status. Exactly 1 is wanted, since the shell returns
        // 127 for a command it cannot find.
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.what;
        const std::string out = Slurp(dir / "out");
        // The tool prints names in UTF-8, so the CP1250 name is converted before it is searched
        // for.
        const std::string entry = platform::Cp1250ToUtf8(c.entry);
        const bool picture = entry.rfind("fot\\", 0) == 0;
        const std::string prefix = std::string("error: ") +
                                   (picture ? "kel_Brevanto.txt:2: picture " : "screen entry ") + entry + ": ";
        const size_t at = out.find(prefix);
        ASSERT_NE(at, std::string::npos) << c.what << "\n" << out;
        // The reason must stand on the same line as the entry's name. If no line end follows, the
        // length is a huge unsigned number and substr stops at the end of the text.
        const std::string line = out.substr(at, out.find('\n', at) - at);
        EXPECT_NE(line.find(c.reason), std::string::npos) << c.what << ": " << line;
        // The last line (a failing command's status comes first).
        std::string peak = Slurp(dir / "peak");
        while (!peak.empty() && peak.back() == '\n') peak.pop_back();
        // As the tool exits with 1, the file holds a message about the status and then the peak in
        // kB, so the number is read after the last line break. An empty file gives 0, which the
        // next check refuses.
        const long peakKb = std::atol(peak.c_str() +
                                      (peak.rfind('\n') == std::string::npos ? 0 : peak.rfind('\n') + 1));
        EXPECT_GT(peakKb, 0) << c.what;
        // 64 MB for the whole process, so more than the 16 MB that the decoders are allowed above.
        EXPECT_LT(peakKb, 64 * 1024) << c.what;
    }
}
