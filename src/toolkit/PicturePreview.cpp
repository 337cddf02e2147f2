// Reading and decoding a preview. The file is read once into memory (a
// picture that changes while it is read is then only a broken picture), and
// each decoder is asked for the fitted size, so a large photograph is
// reduced while it is decoded.
#include "toolkit/PicturePreview.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "toolkit/BitmapScaling.h"
#include "toolkit/BmpDecoder.h"
#include "toolkit/JpegDecoder.h"
#include "toolkit/PngDecoder.h"

namespace tk {

namespace {

// Turns a file into a small picture for display and words its size. The path is checked, read
// whole under a byte limit, then decoded by the format its first bytes show, with the fitted size
// computed here. A stage that fails ends the work and leaves the result with what was gathered so
// far.
Size FitInto(Size full, Size box)
{
    if (full.cx <= 0 || full.cy <= 0) {
        return {};
    }
    if (full.cx <= box.cx && full.cy <= box.cy) {
        return full;
    }
    const double scale = std::min(static_cast<double>(box.cx) / full.cx, static_cast<double>(box.cy) / full.cy);
    // At least 1 on each side, so a thin picture does not vanish: 5000 x 10 in a 100 x 100 box
    // scales by 0.02 to 100 x 1.
    return {std::max(1, static_cast<int>(full.cx * scale)), std::max(1, static_cast<int>(full.cy * scale))};
}

std::optional<std::vector<uint8_t>> ReadSmallFile(const std::string& path, uint64_t limit)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    char buffer[1 << 16];
    // The last block is usually short and makes read() fail, so gcount() decides whether bytes are
    // left to take.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        // Checked again while reading, since the file may have grown after its size was taken.
        if (data.size() + static_cast<uint64_t>(in.gcount()) > limit) {
            return std::nullopt;
        }
        data.insert(data.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return data;
}

Bitmap Decode(const std::vector<uint8_t>& data, Size box, Size& fullSize)
{
    // Besides answering the fitted size, the call hands the full size out through the reference.
    const PictureFit fit = [&](Size full) {
        fullSize = full;
        return FitInto(full, box);
    };
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return DecodeJpeg(data.data(), data.size(), fit);
    }
    if (LooksLikePng(data.data(), data.size())) {
        return DecodePng(data.data(), data.size(), fit);
    }
    if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') {
        // This decoder takes no fit, so the bitmap is decoded whole and scaled afterwards.
        Bitmap full = DecodeBmp(data.data(), data.size());
        fullSize = {full.Width(), full.Height()};
        const Size to = FitInto(fullSize, box);
        if (to == fullSize) {
            return full;
        }
        return ScalePart(full, to.cx, to.cy, {0, 0, to.cx, to.cy});
    }
    return {};
}

}  // namespace

PicturePreview LoadPicturePreview(const std::string& path, Size box)
{
    PicturePreview preview;
    struct stat st {};
    // Directories, pipes and devices stop here, before an open or read that could block.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return preview;
    }
    // Set before the limit is tested, so a file too large to preview still reports its size.
    preview.fileBytes = static_cast<uint64_t>(st.st_size);
    if (static_cast<uint64_t>(st.st_size) > kMaxPreviewFileBytes) {
        return preview;
    }
    const auto data = ReadSmallFile(path, kMaxPreviewFileBytes);
    if (!data) {
        return preview;
    }
    try {
        // Kept apart from the preview, because it may be filled in before decoding fails.
        Size full{};
        Bitmap picture = Decode(*data, box, full);
        if (!picture.Empty()) {
            preview.picture = std::move(picture);
            preview.fullSize = full;
        }
    } catch (const std::exception&) {
        // A broken picture (or one too large to decode here) has no preview.
    }
    return preview;
}

std::string FileSizeText(uint64_t bytes)
{
    char text[32];
    if (bytes < 1000) {
        std::snprintf(text, sizeof text, "%llu B", static_cast<unsigned long long>(bytes));
    } else if (bytes < 1000 * 1000) {
        std::snprintf(text, sizeof text, "%llu kB", static_cast<unsigned long long>((bytes + 500) / 1000));
    } else {
        // Rounded to the nearest tenth in integers: 3250000 bytes give 33 tenths, written "3,3
        // MB".
        const unsigned long long tenths = (bytes + 50000) / 100000;
        std::snprintf(text, sizeof text, "%llu,%llu MB", tenths / 10, tenths % 10);
    }
    return text;
}

}  // namespace tk
