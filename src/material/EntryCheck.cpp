// Judging an archive entry by decoding it as the module would.
#include "material/EntryCheck.h"

#include <algorithm>
#include <exception>

#include "material/ResDatFile.h"
#include "platform/SoundPlayer.h"
#include "toolkit/BmpDecoder.h"
#include "toolkit/JpegDecoder.h"

std::string EntryProblem(const std::string& lowerName, const std::vector<uint8_t>& bytes)
{
    try {
        switch (RESDATFILE::DeriveKind(lowerName)) {
        case EntryJpeg:
            // libjpeg reads every byte of the data at any output size, so
            // the smallest one judges the whole file at the least cost.
            tk::DecodeJpeg(bytes.data(), bytes.size(), [](tk::Size full) {
                return tk::Size{std::max(1, full.cx / 8), std::max(1, full.cy / 8)};
            });
            break;
        case EntryBitmap: tk::DecodeBmp(bytes.data(), bytes.size()); break;
        case EntryWave: {
            std::string problem;
            const auto wave = platform::PlayableWave(bytes.data(), bytes.size(), &problem);
            if (!wave) return problem;
            if (wave->dataBytes == 0) return "the recording is empty";
            break;
        }
        default: break;
        }
    } catch (const tk::PictureError& e) {
        return e.what();
    } catch (const std::bad_alloc&) {
        return "out of memory";
    }
    return {};
}

std::string EntryProblem(RESDATFILE& archive, int index)
{
    std::vector<uint8_t> bytes;
    if (!archive.ReadEntry(index, bytes)) return "cannot be read";
    return EntryProblem(archive.Entries()[static_cast<size_t>(index)].name, bytes);
}
