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
    ArchiveDirectory directory = ParseArchiveDirectory(block.data(), got, fileSize);
    if (!directory.failure.empty()) {
        Reject(std::move(directory.failure));
        return;
    }
    entries = std::move(directory.entries);
    skippedEntries = directory.skippedEntries;
    // std::string compares bytes as unsigned values, a prefix sorting first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const FILEENTRY& a, const FILEENTRY& b) { return a.name < b.name; });
}

uint8_t RESDATFILE::DeriveKind(std::string_view lowerName)
{
    return DeriveEntryKind(lowerName);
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
