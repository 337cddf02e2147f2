// Finding the Exif block is a walk over the file's segments or chunks, each
// length checked against what is left; libexif reads the block.
#include "toolkit/ExifOrientation.h"

#include "toolkit/ExifLibrary.h"

#include <cstring>
#include <vector>

namespace tk {

namespace {

constexpr uint8_t kExifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
// An Exif block fits a JPEG segment; a longer one (only a PNG chunk can be)
// is not one a camera wrote.
constexpr size_t kMaxExifBlock = 65533;

unsigned BigEndian16(const uint8_t* p)
{
    return unsigned{p[0]} << 8 | p[1];
}

uint32_t BigEndian32(const uint8_t* p)
{
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

/// The orientation in a block that starts with the Exif header.
ExifOrientation FromExifData(const uint8_t* block, size_t size)
{
    const ExifLibrary* lib = ExifLibrary::Get();
    if (lib == nullptr) return ExifOrientation::Upright;
    ExifData* exif = lib->dataNew();
    if (exif == nullptr) return ExifOrientation::Upright;
    // Read only: libexif would otherwise add the tags the standard asks for.
    lib->dataUnsetOption(exif, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    lib->dataLoadData(exif, block, static_cast<unsigned>(size));
    ExifOrientation orientation = ExifOrientation::Upright;
    // The main picture's tag; the thumbnail's (IFD 1) is not the picture's.
    const ExifEntry* entry = lib->contentGetEntry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry != nullptr && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1 && entry->size >= 2 &&
        entry->data != nullptr) {
        const ExifShort value = lib->getShort(entry->data, lib->dataGetByteOrder(exif));
        if (value >= 1 && value <= 8) orientation = static_cast<ExifOrientation>(value);
    }
    lib->dataUnref(exif);
    return orientation;
}

}  // namespace

ExifOrientation ExifBlockOrientation(const uint8_t* block, size_t size)
{
    if (block == nullptr || size > kMaxExifBlock) return ExifOrientation::Upright;
    if (size >= sizeof kExifHeader && std::memcmp(block, kExifHeader, sizeof kExifHeader) == 0)
        return FromExifData(block, size);
    // TIFF data alone (a PNG's eXIf chunk): libexif wants the header first.
    std::vector<uint8_t> withHeader(kExifHeader, kExifHeader + sizeof kExifHeader);
    withHeader.insert(withHeader.end(), block, block + size);
    return FromExifData(withHeader.data(), withHeader.size());
}

ExifOrientation JpegExifOrientation(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return ExifOrientation::Upright;
    size_t at = 2;
    // Segments up to the first scan: a marker (0xFF, fill bytes, a code),
    // then a length that counts itself.
    while (at + 4 <= size && data[at] == 0xFF) {
        const uint8_t code = data[at + 1];
        if (code == 0xFF) {
            ++at;
            continue;
        }
        if (code == 0xDA || code == 0xD9) break;  // start of scan, end of picture
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
            at += 2;  // markers without a length
            continue;
        }
        const size_t length = BigEndian16(data + at + 2);
        if (length < 2 || length > size - at - 2) break;
        const uint8_t* body = data + at + 4;
        const size_t bodySize = length - 2;
        if (code == 0xE1 && bodySize >= sizeof kExifHeader && std::memcmp(body, kExifHeader, sizeof kExifHeader) == 0)
            return FromExifData(body, bodySize);
        at += 2 + length;
    }
    return ExifOrientation::Upright;
}

ExifOrientation PngExifOrientation(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < 8) return ExifOrientation::Upright;
    size_t at = 8;  // after the signature: length, type, data, checksum
    while (at + 12 <= size) {
        const uint32_t length = BigEndian32(data + at);
        if (length > size - at - 12) break;
        const uint8_t* type = data + at + 4;
        if (std::memcmp(type, "eXIf", 4) == 0) return ExifBlockOrientation(data + at + 8, length);
        if (std::memcmp(type, "IEND", 4) == 0) break;
        at += 12 + size_t{length};
    }
    return ExifOrientation::Upright;
}

}  // namespace tk
