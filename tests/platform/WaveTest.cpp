// Reading RIFF WAVE headers: chunks in any order with others between them,
// odd chunk sizes, cut-off and broken images, never a read outside the bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "WaveImage.h"
#include "platform/SoundPlayer.h"

namespace {

using namespace platform;
using platformtest::WaveImage;

// Feeds ParseWave images built in memory, valid ones and deliberately damaged ones, and checks the
// offsets, sizes and durations it returns or that it returns nothing. Most tests go through this
// helper, which passes a vector's pointer and length; those that need a null pointer or an
// exact-size buffer call ParseWave directly. The expected offsets follow from the layout WaveImage
// writes: 12 bytes of RIFF header, 24 for the format chunk, and 8 of chunk header before the data.
std::optional<WaveInfo> Parse(const std::vector<uint8_t>& bytes)
{
    return ParseWave(bytes.data(), bytes.size());
}

TEST(ParseWave, ReadsFormatDataAndDuration)
{
    // 22050 Hz, 16-bit mono: 44100 bytes a second.
    const auto bytes = WaveImage().Format(1, 22050, 16).Data(22050).Bytes();
    const auto info = Parse(bytes);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->formatTag, 1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->blockAlign, 2);
    // 12 + 24 + 8: the offset points at the first sample byte, past the data chunk's own header.
    EXPECT_EQ(info->dataOffset, 44u);
    EXPECT_EQ(info->dataBytes, 22050u);
    EXPECT_EQ(info->durationMs, 500);
}

TEST(ParseWave, FindsChunksInAnyOrderPastOthers)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t dataOffset;
        int64_t durationMs;
    };
    // An odd chunk takes a padding byte that its size field does not count: LIST with 5 bytes
    // occupies 8 + 5 + 1 = 14, junk with 3 occupies 12. A parser that forgot the padding would
    // look for the next chunk one byte early. Durations are data bytes over bytes per second, such
    // as 3200 / 32000 = 100 ms for 16-bit stereo at 8000 Hz.
    const Case cases[] = {
        {"data before fmt", WaveImage().Data(8000).Format(1, 8000, 8).Bytes(), 20, 1000},
        {"odd chunk between", WaveImage().Format(2, 8000, 16).Chunk("LIST", 5).Data(3200).Bytes(), 12 + 24 + 14 + 8,
         100},
        {"odd chunk first", WaveImage().Chunk("junk", 3).Format(1, 1000, 8).Data(250).Bytes(), 12 + 12 + 24 + 8, 250},
        {"odd data size", WaveImage().Format(1, 1000, 8).Data(1501).Bytes(), 44, 1501},
        {"empty data", WaveImage().Format(1, 44100, 16).Data(0).Bytes(), 44, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = Parse(c.bytes);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->dataOffset, c.dataOffset);
        EXPECT_EQ(info->durationMs, c.durationMs);
    }
}

TEST(ParseWave, ClipsDataToTheImage)
{
    // The data chunk claims more than the image holds; the RIFF size lies too.
    auto bytes = WaveImage().Format(1, 1000, 8).Data(400, 1000000).Bytes();
    // Overwrites the RIFF size that Bytes() has just filled in, so that neither length field in
    // the image can be relied on.
    bytes[4] = bytes[5] = bytes[6] = bytes[7] = 0xFF;
    const auto info = Parse(bytes);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->dataBytes, 400u);
    EXPECT_EQ(info->durationMs, 400);
}

TEST(ParseWave, RejectsImagesThatCannotBePlayed)
{
    const std::vector<uint8_t> notRiff = {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // With a zero rate or zero channels the bytes per second are 0, so no duration can be worked
    // out. The huge chunk's size puts the next chunk far past the end; added to the offset in 32
    // bits, it would wrap round to a position inside the image.
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", notRiff},
        {"not WAVE", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
        {"header only", WaveImage().Bytes()},
        {"no data", WaveImage().Format(1, 8000, 8).Bytes()},
        {"no fmt", WaveImage().Data(100).Bytes()},
        {"short fmt", WaveImage().Chunk("fmt ", 14).Data(100).Bytes()},
        {"zero rate", WaveImage().Format(1, 0, 8).Data(100).Bytes()},
        {"zero channels", WaveImage().Format(0, 8000, 8).Data(100).Bytes()},
        {"huge chunk before fmt", WaveImage().Chunk("junk", 4, 0xFFFFFFFF).Format(1, 8000, 8).Data(10).Bytes()},
        {"cut inside fmt",
         [] {
             auto b = WaveImage().Format(1, 8000, 8).Bytes();
             // The uncut image has 36 bytes; 30 leave the format chunk's header and only 10 of its
             // 16 bytes.
             b.resize(30);
             return b;
         }()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Parse(c.bytes).has_value()) << c.name;
    }
    // Null is refused even with a nonzero size.
    EXPECT_FALSE(ParseWave(nullptr, 100).has_value());
}

TEST(ParseWave, EveryPrefixOfAnImageStaysInsideIt)
{
    const auto whole = WaveImage().Chunk("LIST", 7).Format(2, 11025, 16).Chunk("fact", 4).Data(333).Bytes();
    // Starts at 0 and includes the full length. For the empty prefix one byte is allocated but the
    // size passed is still 0.
    for (size_t n = 0; n <= whole.size(); ++n) {
        // An exact-size copy, so that the sanitizer sees any read past its end.
        auto copy = std::make_unique<uint8_t[]>(n == 0 ? 1 : n);
        std::copy(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n), copy.get());
        const auto info = ParseWave(copy.get(), n);
        // A prefix may be refused, but one that is accepted must have its data clipped to the n
        // bytes given.
        if (info) {
            EXPECT_LE(info->dataOffset + info->dataBytes, n);
        }
    }
    // Makes sure the bound above was really checked at least once, for the full length.
    EXPECT_TRUE(Parse(whole).has_value());
}

}  // namespace
