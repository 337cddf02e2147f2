// Reads of a font file through the kept windows give the file's bytes, at
// every place a window can end, and no more than the file holds.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/TempDir.h"
#include "toolkit/FontFileReader.h"

namespace {

TEST(FontFileReader, EveryReadGivesTheFilesBytesWhereverTheWindowsLie)
{
    testsupport::TempDir dir;
    // Not a whole number of pages, so the last window is short.
    std::vector<unsigned char> file(3 * 8192 + 1234);
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<unsigned char>(i * 7 + i / 251);
    const std::string path = dir / "face.bin";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
    tk::FontFileReader reader(open(path.c_str(), O_RDONLY | O_CLOEXEC), file.size());

    struct Case {
        unsigned long offset;
        unsigned long count;
    };
    // In one window and again from it, across a window's end, a large read,
    // back and forth between more places than there are windows, the file's
    // end, and past it.
    const Case cases[] = {{10, 16},
                          {20, 100},
                          {4090, 12},
                          {8190, 10},
                          {100, 6000},
                          {0, 20000},
                          {16384, 30},
                          {100, 4},
                          {24000, 8},
                          {9000, 4},
                          {12, 4},
                          {16390, 2},
                          {25000, 600},
                          {25800, 40},
                          {file.size() - 3, 3},
                          {file.size() - 3, 10},
                          {file.size(), 4},
                          {file.size() + 100, 4}};
    for (const Case& c : cases) {
        std::vector<unsigned char> got(c.count, 0xEE);
        const unsigned long expected = c.offset >= file.size() ? 0 : std::min(c.count, file.size() - c.offset);
        ASSERT_EQ(reader.Read(c.offset, got.data(), c.count), expected) << c.offset << "+" << c.count;
        for (unsigned long i = 0; i < expected; ++i) ASSERT_EQ(got[i], file[c.offset + i]) << c.offset << "+" << i;
    }
}

}  // namespace
