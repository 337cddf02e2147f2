// A photo imported as an own word's picture: JPEG or PNG by its content,
// reduced to at most kOwnPictureSide a side keeping its proportions, turned
// upright, stored as a baseline JPEG without EXIF; everything else refused
// with a reason, from memory and from a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "common/OwnWord.h"
#include "fixtures/ExifEncoding.h"
#include "fixtures/JpegEncoding.h"
#include "fixtures/PngEncoding.h"
#include "platform/Files.h"
#include "support/TempDir.h"
#include "toolkit/JpegDecoder.h"
#include "words/PictureImport.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Jpeg(int width, int height)
{
    return fixtures::EncodeJpeg(width, height, 3, 80, [](int x, int y) {
        return std::vector<uint8_t>{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90};
    });
}

Bytes Png(int width, int height)
{
    fixtures::PngLayout layout;
    layout.width = width;
    layout.height = height;
    layout.colourType = 6;
    return fixtures::EncodePng(layout, [](int x, int) {
        return std::vector<uint16_t>{200, 10, 10, static_cast<uint16_t>(x % 2 ? 255 : 0)};
    });
}

host::ImportedPicture Imported(const host::PictureImport& import)
{
    if (const auto* refusal = std::get_if<host::Refusal>(&import)) ADD_FAILURE() << "refused: " << refusal->english;
    const auto* picture = std::get_if<host::ImportedPicture>(&import);
    return picture ? *picture : host::ImportedPicture{};
}

/// Whether the JPEG has a marker (after its start) before its first scan.
bool HasMarker(const Bytes& jpeg, uint8_t code)
{
    for (size_t at = 2; at + 4 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA;
         at += 2 + (size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]))
        if (jpeg[at + 1] == code) return true;
    return false;
}

TEST(PictureImport, PhotosAreReducedToTheScreensSideKeepingTheirProportions)
{
    static_assert(host::kOwnPictureSide == 1024);
    struct Case {
        const char* name;
        Bytes bytes;
        int width, height;
    };
    const std::vector<Case> cases = {
        {"landscape JPEG", Jpeg(2000, 1500), 1024, 768},
        {"portrait JPEG", Jpeg(1500, 2000), 768, 1024},
        {"already small JPEG", Jpeg(640, 480), 640, 480},
        {"exactly 1024", Jpeg(1024, 1024), 1024, 1024},
        {"a thin strip", Jpeg(3000, 2), 1024, 1},
        {"landscape PNG", Png(1500, 500), 1024, 341},
        {"small PNG", Png(30, 20), 30, 20},
    };
    for (const Case& c : cases) {
        const host::ImportedPicture picture = Imported(host::ImportPicture(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(picture.width, c.width) << c.name;
        EXPECT_EQ(picture.height, c.height) << c.name;
        ASSERT_FALSE(picture.jpeg.empty()) << c.name;
        const tk::Bitmap stored = tk::DecodeJpeg(picture.jpeg.data(), picture.jpeg.size());
        EXPECT_EQ(stored.Width(), c.width) << c.name;
        EXPECT_EQ(stored.Height(), c.height) << c.name;
        EXPECT_TRUE(HasMarker(picture.jpeg, 0xC0)) << c.name << ": not baseline";
        EXPECT_FALSE(HasMarker(picture.jpeg, 0xE1)) << c.name << ": EXIF written";
    }
    // Transparency lies on white: the transparent columns of the PNG are white.
    const Bytes png = Png(30, 20);
    const host::ImportedPicture picture = Imported(host::ImportPicture(png.data(), png.size()));
    const tk::Bitmap stored = tk::DecodeJpeg(picture.jpeg.data(), picture.jpeg.size());
    EXPECT_GT(stored.Pixel(0, 10) & 0xFF, 200u);
}

TEST(PictureImport, APhotoIsTurnedUprightBeforeItIsStored)
{
    // 1200 x 800 as stored, red at the start of the first row; the camera was
    // turned: the first row is the right side of the upright picture.
    const Bytes plain = fixtures::EncodeJpeg(1200, 800, 3, 90, [](int x, int y) {
        return x < 200 && y < 200 ? std::vector<uint8_t>{255, 0, 0} : std::vector<uint8_t>{0, 0, 255};
    });
    const Bytes jpeg = fixtures::WithExifSegment(plain, fixtures::ExifTiff(6, false));
    const host::ImportedPicture picture = Imported(host::ImportPicture(jpeg.data(), jpeg.size()));
    ASSERT_EQ(picture.width, 683);
    ASSERT_EQ(picture.height, 1024);
    const tk::Bitmap stored = tk::DecodeJpeg(picture.jpeg.data(), picture.jpeg.size());
    EXPECT_GT((stored.Pixel(picture.width - 20, 20) >> 16) & 0xFF, 200u);  // red at the top right
    EXPECT_GT(stored.Pixel(20, 20) & 0xFF, 200u);                          // blue at the top left
}

/// A JPEG whose frame header claims another size.
Bytes JpegClaiming(int width, int height)
{
    Bytes jpeg = Jpeg(16, 16);
    for (size_t at = 2; at + 9 < jpeg.size(); at += 2 + (size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]))
        if (jpeg[at + 1] == 0xC0) {
            jpeg[at + 5] = static_cast<uint8_t>(height >> 8);
            jpeg[at + 6] = static_cast<uint8_t>(height);
            jpeg[at + 7] = static_cast<uint8_t>(width >> 8);
            jpeg[at + 8] = static_cast<uint8_t>(width);
            break;
        }
    return jpeg;
}

/// A PNG whose header claims another size (its checksum then wrong: the size
/// is refused before the checksum is read).
Bytes PngClaiming(uint32_t width, uint32_t height)
{
    Bytes png = Png(16, 16);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PictureImport, WhatIsNoUsablePictureIsRefusedWithAReason)
{
    const Bytes jpeg = Jpeg(64, 48);
    const Bytes png = Png(64, 48);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* english;  // part of the English reason
    };
    const std::vector<Case> cases = {
        {"empty", {}, "empty"},
        {"text", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a picture"},
        {"a PNG's name but not its content", Bytes{0x89, 'P', 'N', 'X', 1, 2, 3, 4, 5}, "not a picture"},
        {"truncated JPEG", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)), "damaged"},
        {"truncated PNG", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), "damaged"},
        {"JPEG start only", Bytes{0xFF, 0xD8, 0xFF}, "damaged"},
        {"PNG claiming 100000 x 100000", PngClaiming(100000, 100000), "too large"},
        {"JPEG claiming 60000 x 60000", JpegClaiming(60000, 60000), "too large"},
    };
    for (const Case& c : cases) {
        const host::PictureImport import = host::ImportPicture(c.bytes.data(), c.bytes.size());
        const auto* refusal = std::get_if<host::Refusal>(&import);
        ASSERT_NE(refusal, nullptr) << c.name << " taken";
        EXPECT_NE(refusal->english.find(c.english), std::string::npos) << c.name << ": " << refusal->english;
        EXPECT_FALSE(refusal->polish.empty()) << c.name;
    }
}

TEST(PictureImport, FilesAreReadOnceWithinTheirBounds)
{
    testsupport::TempDir dir;
    const Bytes jpeg = Jpeg(64, 48);
    ASSERT_TRUE(platform::WriteWholeFile(dir / "photo.bin", jpeg));  // recognised by content, not name
    EXPECT_EQ(Imported(host::ImportPictureFile(dir / "photo.bin")).width, 64);

    ASSERT_TRUE(platform::WriteWholeFile(dir / "empty.jpg", {}));
    // Larger than any picture taken (a sparse file: nothing is written).
    const int fd = open((dir / "huge.jpg").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(host::kMaxPictureFileBytes) + 1), 0);
    close(fd);
    ASSERT_EQ(mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* english;
    };
    const std::vector<Case> cases = {
        {dir / "missing.jpg", "cannot read"},
        {dir.Path(), "not a regular file"},
        {dir / "pipe.jpg", "not a regular file"},
        {dir / "empty.jpg", "empty"},
        {dir / "huge.jpg", "too large"},
        // Its size says 0 bytes and reading it gives more: what a file that
        // grows while it is read looks like.
        {"/proc/self/status", "changed while it was read"},
    };
    for (const Case& c : cases) {
        const host::PictureImport import = host::ImportPictureFile(c.path);
        const auto* refusal = std::get_if<host::Refusal>(&import);
        ASSERT_NE(refusal, nullptr) << c.path << " taken";
        EXPECT_NE(refusal->english.find(c.english), std::string::npos) << c.path << ": " << refusal->english;
    }
}

}  // namespace
