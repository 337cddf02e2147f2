// brevanto-formats ARCHIVE: decodes every picture, bitmap and recording of an
// archive the way the module does (its JPEG and bitmap decoders, its wave
// reader) and names each entry that the screen could not show or play. The
// material check only asks whether an entry is there; this asks whether it
// works, which matters most for the files an author brings.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "material/ResDatFile.h"
#include "platform/Cp1250.h"
#include "platform/SoundPlayer.h"
#include "toolkit/BmpDecoder.h"
#include "toolkit/JpegDecoder.h"

namespace {

bool EndsWith(const std::string& name, const std::string& tail)
{
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

// Empty when the entry is usable, otherwise why not.
std::string Problem(const std::string& name, const std::vector<uint8_t>& bytes)
{
    try {
        if (EndsWith(name, ".jpg") || EndsWith(name, ".jpeg")) {
            if (tk::DecodeJpeg(bytes.data(), bytes.size()).Empty()) return "the JPEG holds no picture";
        } else if (EndsWith(name, ".bmp")) {
            if (tk::DecodeBmp(bytes.data(), bytes.size()).Empty()) return "the bitmap holds no picture";
        } else if (EndsWith(name, ".wav")) {
            const auto wave = platform::ParseWave(bytes.data(), bytes.size());
            if (!wave) return "not a RIFF WAVE file";
            if (wave->formatTag != 1 || (wave->bitsPerSample != 8 && wave->bitsPerSample != 16))
                return "not plain PCM with 8 or 16 bits (sox in.wav -r 22050 -c 1 -b 16 out.wav makes one)";
            if (wave->dataBytes == 0) return "the recording is empty";
        }
    } catch (const tk::PictureError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: brevanto-formats ARCHIVE\n"
                     "Decodes every picture, bitmap and recording of ARCHIVE as the module does.\n";
        return 2;
    }
    RESDATFILE archive(argv[1]);
    if (archive.Status() != 0) {
        std::cerr << "brevanto-formats: " << argv[1] << ": " << archive.FailureReason() << '\n';
        return 1;
    }
    int problems = 0;
    std::vector<uint8_t> bytes;
    const int count = static_cast<int>(archive.Entries().size());
    for (int i = 0; i < count; ++i) {
        const std::string& name = archive.Entries()[i].name;
        const std::string problem = archive.ReadEntry(i, bytes) ? Problem(name, bytes) : "cannot be read";
        if (!problem.empty()) {
            std::cout << "error: " << platform::Cp1250ToUtf8(name) << ": " << problem << '\n';
            ++problems;
        }
    }
    std::cout << count << " entries decoded, " << problems << " unusable\n";
    return problems == 0 ? 0 : 1;
}
