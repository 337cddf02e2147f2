// The preview of a picture file for the file chooser: the picture decoded at
// the size of the preview box (JPEG, PNG or BMP, told by their first bytes),
// its full size and the file's size. A file that is no picture, is broken or
// too large gives no picture, never an error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/Types.h"

namespace tk {

/// Larger files are not read for a preview.
constexpr uint64_t kMaxPreviewFileBytes = 256ull << 20;

struct PicturePreview {
    Bitmap picture;                     // empty: nothing to show
    Size fullSize{};                    // the picture's own size, when decoded
    std::optional<uint64_t> fileBytes;  // none when the file could not be read
};

/// The picture fitted into `box` (kept in proportion, never enlarged).
PicturePreview LoadPicturePreview(const std::string& path, Size box);

/// A size as a person reads it, in Polish: "512 B", "84 kB", "3,2 MB".
std::string FileSizeText(uint64_t bytes);

}  // namespace tk
