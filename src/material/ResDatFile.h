// The resource archive: one open archive file with its sorted directory,
// serving single entries by name as pictures, sounds or raw bytes. The file
// stays open for the archive's lifetime; nothing is ever written to it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ArchiveDirectory.h"

namespace platform {
class SoundPlayer;
}
namespace tk {
class Image;
}

/// Play flags of the sound player, passed through unchanged by PlayEntry.
enum PlayFlags : unsigned {
    SndSync = 0x0,     // play and wait until the sound has ended
    SndAsync = 0x1,    // start and return at once
    SndMemory = 0x4,   // the sound is an image in memory (always added)
    SndNoStop = 0x10,  // do not stop a playing sound (PlayEntry already has)
};

class RESDATFILE {
public:
    /// The largest directory: the count and all records lie in this many
    /// first bytes of the file.
    static constexpr size_t DirectoryBlockSize = kDirectoryBlockSize;

    /// Opens the archive at `path` (a native path) and reads its directory.
    /// A missing, unreadable or rejected archive gives Status() -1 and no
    /// entries; this never throws for such a file. `player` is the sound
    /// output of the application the archive serves (not owned; may be null
    /// for tools that never play, PlayEntry then returns 0).
    explicit RESDATFILE(std::string path, platform::SoundPlayer* player = nullptr);
    ~RESDATFILE();
    RESDATFILE(const RESDATFILE&) = delete;
    RESDATFILE& operator=(const RESDATFILE&) = delete;

    /// 0 when the file was opened and its directory read, -1 otherwise.
    int32_t Status() const { return status; }
    /// Why Status() is -1, in English for the material tool; empty when 0.
    const std::string& FailureReason() const { return failureReason; }
    /// Records left out of the directory because their data does not lie
    /// inside the file.
    int SkippedEntries() const { return skippedEntries; }
    const std::string& Path() const { return path; }
    /// The directory, sorted ascending by name (bytes as unsigned values).
    const std::vector<FILEENTRY>& Entries() const { return entries; }

    /// Index of the entry with this name (CP1250; case is ignored as the
    /// ANSI lower-casing does it, nothing else), or -1.
    int FindEntry(std::string_view name) const;

    /// Decodes the entry as JPEG into the control's picture, at the size the
    /// control draws it (JpegDecoder.h); returns 1.
    /// A decoding error (tk::PictureError) propagates to the caller.
    int LoadJpgEntry(int index, tk::Image& image);
    /// Decodes the entry as a Windows bitmap into the control's picture;
    /// false when it does not decode (the control then holds an empty
    /// picture).
    bool LoadBmpEntry(int index, tk::Image& image);
    /// -1 when the name is absent, else LoadBmpEntry's result (1 or 0).
    int LoadBitmap(std::string_view name, tk::Image& image);

    /// Stops any playing sound, copies the entry into the sound buffer and
    /// plays it from there with `flags` (plus SndMemory); the player gets
    /// the entry's name (CP1250) as the sound's label. Returns non-zero when
    /// the sound started.
    int PlayEntry(int index, unsigned flags);
    /// -1 when the name is absent, else PlayEntry's result.
    int PlayWav(std::string_view name, unsigned flags);

    /// Reads the entry's bytes into `buffer`, resized to the entry's size
    /// (empty for a size of 0 or less). False when the read fell short.
    /// Requires a valid index.
    bool ReadEntry(int index, std::vector<uint8_t>& buffer);

    /// The bytes of the sound last played; they stay unchanged while it plays.
    const std::vector<uint8_t>& SoundBuffer() const { return soundBuffer; }

    /// The kind an entry gets when its stored kind is EntryDerived, from the
    /// extension of the lower-cased name.
    static uint8_t DeriveKind(std::string_view lowerName);

private:
    void ReadDirectory();
    void Reject(std::string reason);

    std::string path;
    std::vector<FILEENTRY> entries;
    std::FILE* file = nullptr;
    int64_t fileSize = 0;
    int32_t status = -1;
    std::string failureReason;
    int skippedEntries = 0;
    std::vector<uint8_t> soundBuffer;
    platform::SoundPlayer* player = nullptr;
};
