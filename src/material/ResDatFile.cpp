// The resource archive: reading the directory once, lookup by binary search,
// and serving entries as pictures, sounds and bytes. Every read is checked
// against the file's size, so a broken archive never reads outside its data.
#include "material/ResDatFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/Cp1250.h"
#include "platform/SoundPlayer.h"
#include "toolkit/BmpDecoder.h"
#include "toolkit/Image.h"
#include "toolkit/JpegDecoder.h"

namespace {

int32_t ReadInt32(const uint8_t* p)
{
    const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(v);
}

}  // namespace

RESDATFILE::RESDATFILE(std::string archivePath, platform::SoundPlayer* soundPlayer)
    : path(std::move(archivePath)), player(soundPlayer)
{
    file = std::fopen(path.c_str(), "rbe");
    if (file == nullptr) {
        failureReason = std::string("cannot be opened: ") + std::strerror(errno);
        return;
    }
    if (std::fseek(file, 0, SEEK_END) != 0 || (fileSize = std::ftell(file)) < 0) {
        Reject("cannot be read");
        return;
    }
    status = 0;
    ReadDirectory();
}

RESDATFILE::~RESDATFILE()
{
    // A sound started without waiting is not stopped here: the player plays
    // its own copy, and stopping would cut off a sound of the other archive.
    if (file != nullptr) std::fclose(file);
}

void RESDATFILE::Reject(std::string reason)
{
    status = -1;
    failureReason = std::move(reason);
    entries.clear();
    skippedEntries = 0;
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}

void RESDATFILE::ReadDirectory()
{
    std::vector<uint8_t> block(DirectoryBlockSize);
    std::rewind(file);
    const size_t got = std::fread(block.data(), 1, block.size(), file);
    if (std::ferror(file)) {
        Reject(std::string("cannot be read: ") + std::strerror(errno));
        return;
    }
    // A directory is only trusted as far as both the block and the file go.
    const char* const pastEnd = got < block.size() ? "the directory runs past the end of the file"
                                                   : "the directory runs past the first 262144 bytes";

    entries.clear();
    if (got < 4) {
        Reject(pastEnd);
        return;
    }
    const int32_t count = ReadInt32(block.data());
    size_t pos = 4;
    for (int32_t i = 0; i < count; ++i) {
        // 4 skipped bytes, then the name, its zero byte, and 12 bytes.
        if (got - pos < 4 + 1 + 12) {
            Reject(pastEnd);
            return;
        }
        const uint8_t* nameStart = block.data() + pos + 4;
        const void* zero = std::memchr(nameStart, 0, got - pos - 4);
        if (zero == nullptr) {
            Reject(pastEnd);
            return;
        }
        const size_t nameLength = static_cast<const uint8_t*>(zero) - nameStart;
        if (got - pos < nameLength + 17) {
            Reject(pastEnd);
            return;
        }
        const uint8_t* fields = nameStart + nameLength + 1;
        FILEENTRY entry;
        entry.name = platform::LowerCaseCp1250(std::string_view(reinterpret_cast<const char*>(nameStart), nameLength));
        entry.offset = ReadInt32(fields);
        entry.size = ReadInt32(fields + 4);
        entry.kind = fields[8];
        if (entry.kind == EntryDerived) entry.kind = DeriveKind(entry.name);
        pos += nameLength + 17;

        // Data outside the file: the entry is left out, the rest stays usable.
        const int64_t dataBytes = std::max<int32_t>(entry.size, 0);
        if (entry.offset < 0 || entry.offset + dataBytes > fileSize) {
            ++skippedEntries;
            continue;
        }
        entries.push_back(std::move(entry));
    }
    // std::string compares bytes as unsigned values, a prefix sorting first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FILEENTRY& a, const FILEENTRY& b) { return a.name < b.name; });
}

uint8_t RESDATFILE::DeriveKind(std::string_view lowerName)
{
    const size_t slash = lowerName.rfind('\\');
    const std::string_view last = slash == std::string_view::npos ? lowerName : lowerName.substr(slash + 1);
    const size_t dot = last.rfind('.');
    if (dot == std::string_view::npos) return EntryDerived;
    const std::string_view ext = last.substr(dot);
    if (ext == ".jpg" || ext == ".jpeg") return EntryJpeg;
    if (ext == ".txt") return EntryText;
    if (ext == ".wav") return EntryWave;
    if (ext == ".bmp") return EntryBitmap;
    return EntryDerived;
}

int RESDATFILE::FindEntry(std::string_view name) const
{
    const std::string key = platform::LowerCaseCp1250(name);
    size_t lo = 0;
    size_t hi = entries.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        const int c = entries[mid].name.compare(key);
        if (c == 0) return static_cast<int>(mid);
        if (c > 0) hi = mid;
        else lo = mid + 1;
    }
    return -1;
}

bool RESDATFILE::ReadEntry(int index, std::vector<uint8_t>& buffer)
{
    buffer.clear();
    if (index < 0 || static_cast<size_t>(index) >= entries.size() || file == nullptr) return false;
    const FILEENTRY& entry = entries[index];
    if (entry.size <= 0) return true;
    buffer.resize(static_cast<size_t>(entry.size));
    if (std::fseek(file, entry.offset, SEEK_SET) != 0) {
        buffer.clear();
        return false;
    }
    // The file may have shrunk since the directory was read: keep what came.
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    buffer.resize(got);
    return got == static_cast<size_t>(entry.size);
}

int RESDATFILE::LoadJpgEntry(int index, tk::Image& image)
{
    std::vector<uint8_t> bytes;
    if (!ReadEntry(index, bytes) && (index < 0 || static_cast<size_t>(index) >= entries.size()))
        throw tk::PictureError("no such archive entry");
    // Decoded at the size the control shows it now; a picture is loaded for
    // each task, and a box that grows later shows it at that size.
    image.SetPicture(
        tk::DecodeJpeg(bytes.data(), bytes.size(), [&image](tk::Size full) { return image.DrawnSize(full); }));
    return 1;
}

bool RESDATFILE::LoadBmpEntry(int index, tk::Image& image)
{
    std::vector<uint8_t> bytes;
    ReadEntry(index, bytes);
    try {
        image.SetPicture(tk::DecodeBmp(bytes.data(), bytes.size()));
        return true;
    } catch (const std::exception&) {
        image.SetPicture(tk::Bitmap());
        return false;
    }
}

int RESDATFILE::LoadBitmap(std::string_view name, tk::Image& image)
{
    const int index = FindEntry(name);
    if (index < 0) return -1;
    return LoadBmpEntry(index, image) ? 1 : 0;
}

int RESDATFILE::PlayEntry(int index, unsigned flags)
{
    // Stop first, so the buffer is never refilled while the player reads it.
    if (player != nullptr) player->Stop();
    ReadEntry(index, soundBuffer);
    if (player == nullptr || index < 0 || static_cast<size_t>(index) >= entries.size()) return 0;
    flags |= SndMemory;
    const platform::SoundWait wait = (flags & SndAsync) != 0 ? platform::SoundWait::NoWait : platform::SoundWait::Wait;
    return player->Play(soundBuffer.data(), soundBuffer.size(), wait, entries[index].name) ? 1 : 0;
}

int RESDATFILE::PlayWav(std::string_view name, unsigned flags)
{
    const int index = FindEntry(name);
    if (index < 0) return -1;
    return PlayEntry(index, flags);
}
