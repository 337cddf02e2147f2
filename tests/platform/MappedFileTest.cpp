// Read-only file mappings: the bytes of the file as they are, what cannot be
// mapped (missing, empty, a folder), and a mapping handed on by moving.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/Files.h"
#include "platform/MappedFile.h"
#include "support/TempDir.h"

namespace {

using platform::MappedFile;
using testsupport::TempDir;

std::string Bytes(const MappedFile& file)
{
    return std::string(static_cast<const char*>(file.Data()), file.Size());
}

TEST(MappedFile, HoldsTheFilesBytes)
{
    TempDir dir;
    const std::string content("font\0data\xff\x01", 11);
    ASSERT_TRUE(platform::WriteWholeFile(dir / "face.ttf", {content.begin(), content.end()}));
    const auto mapped = MappedFile::Open(dir / "face.ttf");
    ASSERT_TRUE(mapped);
    EXPECT_EQ(Bytes(*mapped), content);
}

TEST(MappedFile, NothingForWhatCannotBeMapped)
{
    TempDir dir;
    ASSERT_TRUE(platform::WriteWholeFile(dir / "empty.ttf", {}));
    for (const std::string& path : {dir / "missing.ttf", dir / "empty.ttf", dir.Path()}) {
        EXPECT_FALSE(MappedFile::Open(path)) << path;
    }
}

TEST(MappedFile, MovingHandsOnTheMapping)
{
    TempDir dir;
    ASSERT_TRUE(platform::WriteWholeFile(dir / "a", {'a', 'b'}));
    ASSERT_TRUE(platform::WriteWholeFile(dir / "b", {'c'}));
    auto a = MappedFile::Open(dir / "a");
    auto b = MappedFile::Open(dir / "b");
    ASSERT_TRUE(a && b);
    MappedFile moved(std::move(*a));
    EXPECT_EQ(Bytes(moved), "ab");
    EXPECT_EQ(a->Data(), nullptr);
    EXPECT_EQ(a->Size(), 0u);
    moved = std::move(*b);  // the first mapping is given back
    EXPECT_EQ(Bytes(moved), "c");
}

}  // namespace
