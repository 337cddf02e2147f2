// The picture is recognised by its first bytes, decoded at about the size it
// is stored at (a JPEG by libjpeg's reduced decoding, a PNG averaged while
// read), turned upright and encoded again. The file is read once, through
// one descriptor, and compared with its state before the read.
#include "words/PictureImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>
#include <system_error>

#include "common/OwnWord.h"
#include "toolkit/BitmapOrientation.h"
#include "toolkit/ExifOrientation.h"
#include "toolkit/JpegDecoder.h"
#include "toolkit/JpegWriter.h"
#include "toolkit/PictureLimits.h"
#include "toolkit/PngDecoder.h"

namespace host {

namespace {

Refusal NotAPicture()
{
    return {"To nie jest zdjęcie. Wybierz plik JPEG lub PNG.", "not a picture: choose a JPEG or PNG file"};
}

Refusal EmptyFile()
{
    return {"Plik zdjęcia jest pusty.", "the picture file is empty"};
}

Refusal Damaged(const std::string& detail)
{
    return {"Nie można odczytać zdjęcia: plik jest uszkodzony.",
            "the picture is damaged and cannot be decoded (" + detail + ")"};
}

Refusal TooManyPixels()
{
    const std::string side = std::to_string(tk::kMaxPictureSide);
    const std::string millions = std::to_string(tk::kMaxPicturePixels / 1000000);
    return {"Zdjęcie jest za duże: najwyżej " + side + " px na bok i " + millions + " mln pikseli.",
            "the picture is too large (at most " + side + " pixels a side and " + millions + " megapixels)"};
}

Refusal TooManyBytes()
{
    const std::string mb = std::to_string(kMaxPictureFileBytes >> 20);
    return {"Plik zdjęcia jest za duży: najwyżej " + mb + " MB.",
            "the picture file is too large (at most " + mb + " MB)"};
}

Refusal Unreadable(const std::string& why)
{
    return {"Nie można odczytać pliku zdjęcia.", "cannot read the picture file: " + why};
}

Refusal Changed()
{
    return {"Plik zdjęcia zmienił się podczas odczytu. Spróbuj jeszcze raz.",
            "the picture file changed while it was read; try again"};
}

/// The size a picture of `full` is stored at: at most `side` a side, its
/// proportions kept, never enlarged.
tk::Size WithinSide(tk::Size full, int side)
{
    if (full.cx <= side && full.cy <= side) return full;
    const auto shorter = [side](int shortSide, int longSide) {
        return std::max(1, static_cast<int>((int64_t{shortSide} * side + longSide / 2) / longSide));
    };
    if (full.cx >= full.cy) return {side, shorter(full.cy, full.cx)};
    return {shorter(full.cx, full.cy), side};
}

/// The last error's text (thread-safe: imports run on worker threads).
std::string ErrnoText()
{
    return std::error_code(errno, std::generic_category()).message();
}

bool SameState(const struct stat& a, const struct stat& b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

/// Reads the whole file the descriptor stands for: exactly the size fstat
/// gave; a byte beyond it, or the end before it, means the file changed.
std::variant<std::vector<uint8_t>, Refusal> ReadOnce(int fd)
{
    struct stat before {};
    if (fstat(fd, &before) != 0) return Unreadable(ErrnoText());
    if (!S_ISREG(before.st_mode)) return Unreadable("not a regular file");
    if (static_cast<uint64_t>(before.st_size) > kMaxPictureFileBytes) return TooManyBytes();
    std::vector<uint8_t> bytes(static_cast<size_t>(before.st_size) + 1);
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Unreadable(ErrnoText());
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    struct stat after {};
    if (fstat(fd, &after) != 0) return Unreadable(ErrnoText());
    if (got != static_cast<size_t>(before.st_size) || !SameState(before, after)) return Changed();
    bytes.resize(got);
    return bytes;
}

}  // namespace

PictureImport ImportPicture(const uint8_t* data, size_t size)
{
    if (data == nullptr || size == 0) return EmptyFile();
    if (size > kMaxPictureFileBytes) return TooManyBytes();
    const bool png = tk::LooksLikePng(data, size);
    if (!png && !tk::LooksLikeJpeg(data, size)) return NotAPicture();
    const tk::PictureFit fit = [](tk::Size full) { return WithinSide(full, kOwnPictureSide); };
    try {
        // The fit is symmetric in width and height, so it is the same for
        // the picture as stored and as turned upright.
        const tk::Bitmap stored = png ? tk::DecodePng(data, size, fit) : tk::DecodeJpeg(data, size, fit);
        const tk::ExifOrientation orientation = png ? tk::PngExifOrientation(data, size)
                                                    : tk::JpegExifOrientation(data, size);
        const tk::Bitmap upright = tk::Upright(stored, orientation);
        ImportedPicture picture{tk::EncodeJpeg(upright), upright.Width(), upright.Height()};
        if (picture.jpeg.empty()) return Damaged("it could not be encoded again");
        return picture;
    } catch (const tk::PictureTooLarge&) {
        return TooManyPixels();
    } catch (const tk::PictureError& e) {
        return Damaged(e.what());
    } catch (const std::bad_alloc&) {
        return TooManyPixels();
    }
}

PictureImport ImportPictureFile(const std::string& path)
{
    // Not blocking: a named pipe in the place of a picture is refused, not waited on.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return Unreadable(ErrnoText());
    auto contents = ReadOnce(fd);
    close(fd);
    if (auto* refusal = std::get_if<Refusal>(&contents)) return *refusal;
    const auto& bytes = std::get<std::vector<uint8_t>>(contents);
    if (bytes.empty()) return EmptyFile();
    return ImportPicture(bytes.data(), bytes.size());
}

}  // namespace host
