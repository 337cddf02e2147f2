// A photo as the exercise shows it: a JPEG or PNG file of any size a phone
// makes, turned upright by its EXIF orientation, reduced to at most
// kOwnPictureSide a side and stored as a JPEG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "words/Refusal.h"

namespace host {

struct ImportedPicture {
    std::vector<uint8_t> jpeg;
    int width = 0;
    int height = 0;
};

using PictureImport = std::variant<ImportedPicture, Refusal>;

/// The largest picture file taken: a 48-megapixel photo as a JPEG is about
/// 25 MB; a PNG of a photo's size may be larger.
constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;

PictureImport ImportPicture(const uint8_t* data, size_t size);
/// Reads the file once (bounded; refused when it changes while read).
PictureImport ImportPictureFile(const std::string& path);

}  // namespace host
