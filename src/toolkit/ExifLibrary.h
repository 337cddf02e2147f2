// libexif, opened the first time a picture's Exif block is read: a program
// that shows no photograph does not map it (about 230 kB resident, a third of
// it its relocated tables).
#pragma once

#include <libexif/exif-data.h>

namespace tk {

/// The libexif calls the orientation reading makes.
struct ExifLibrary {
    ExifData* (*dataNew)();
    void (*dataUnsetOption)(ExifData*, ExifDataOption);
    void (*dataLoadData)(ExifData*, const unsigned char*, unsigned int);
    ExifEntry* (*contentGetEntry)(ExifContent*, ExifTag);
    ExifShort (*getShort)(const unsigned char*, ExifByteOrder);
    ExifByteOrder (*dataGetByteOrder)(ExifData*);
    void (*dataUnref)(ExifData*);

    /// The library, opened once per process; null when it cannot be opened
    /// or lacks one of the calls (then no picture has an orientation tag).
    static const ExifLibrary* Get();
};

}  // namespace tk
