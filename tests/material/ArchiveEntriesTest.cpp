// Serving archive entries: pictures into image controls, sounds through the
// application's player (stop before refill), text streams of exact size, and
// entries of size 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material/MemIStream.h"
#include "material/RawArchive.h"
#include "material/ResDatFile.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Image.h"
#include "toolkit/PictureError.h"

using archivetest::RawArchive;
using archivetest::Wave;

namespace {

// A 2 x 2 red JPEG.
const unsigned char kTinyJpeg[] = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01,
    0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x10, 0x0b, 0x0c, 0x0e, 0x0c, 0x0a, 0x10, 0x0e, 0x0d, 0x0e, 0x12,
    0x11, 0x10, 0x13, 0x18, 0x28, 0x1a, 0x18, 0x16, 0x16, 0x18, 0x31, 0x23, 0x25, 0x1d, 0x28, 0x3a, 0x33, 0x3d,
    0x3c, 0x39, 0x33, 0x38, 0x37, 0x40, 0x48, 0x5c, 0x4e, 0x40, 0x44, 0x57, 0x45, 0x37, 0x38, 0x50, 0x6d, 0x51,
    0x57, 0x5f, 0x62, 0x67, 0x68, 0x67, 0x3e, 0x4d, 0x71, 0x79, 0x70, 0x64, 0x78, 0x5c, 0x65, 0x67, 0x63, 0xff,
    0xdb, 0x00, 0x43, 0x01, 0x11, 0x12, 0x12, 0x18, 0x15, 0x18, 0x2f, 0x1a, 0x1a, 0x2f, 0x63, 0x42, 0x38, 0x42,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0xff, 0xc0, 0x00, 0x11,
    0x08, 0x00, 0x02, 0x00, 0x02, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xc4, 0x00,
    0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x05, 0xff, 0xc4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xc4, 0x00, 0x15, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x06, 0xff, 0xc4, 0x00, 0x14, 0x11, 0x01, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00,
    0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0x8a, 0x00, 0xb5, 0xe3, 0xff, 0xd9};

// A 2 x 1 24-bit bitmap: a blue pixel, then a white one.
std::string TinyBmp()
{
    std::string b = "BM";
    // File size: 14 bytes of file header, 40 of info header and 8 of pixels, 62 in all. Put()
    // appends four bytes, so the order of these calls is the layout of the file.
    RawArchive::Put(b, 14 + 40 + 8);
    RawArchive::Put(b, 0);
    RawArchive::Put(b, 14 + 40);
    RawArchive::Put(b, 40);
    RawArchive::Put(b, 2);  // width
    RawArchive::Put(b, 1);  // height
    // One plane and 24 bits a pixel are two-byte fields, so they are appended as raw bytes. The
    // explicit length of 4 is needed because the text holds zeros, at which a plain literal would
    // end.
    b += std::string("\x01\x00\x18\x00", 4);
    RawArchive::Put(b, 0);  // no compression
    RawArchive::Put(b, 8);
    RawArchive::Put(b, 2835);
    RawArchive::Put(b, 2835);
    RawArchive::Put(b, 0);
    RawArchive::Put(b, 0);
    // Two pixels take 6 bytes, and a bitmap row is filled up to a multiple of 4, hence 8.
    b += std::string("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8);  // BGR BGR + row padding
    return b;
}

/// A player that notes what the archive's sound buffer held at each stop,
/// to show that the buffer is refilled only after the stop.
class ProbePlayer final : public platform::SoundPlayer {
public:
    // The bytes are copied, since the archive refills its buffer for the next sound and a kept
    // pointer would then show the wrong one. Data of length zero is reported as not played.
    bool Play(const uint8_t* data, size_t size, platform::SoundWait wait, std::string_view label) override
    {
        events.push_back("play " + std::string(label) + (wait == platform::SoundWait::Wait ? " wait" : " nowait"));
        played.emplace_back(data, data + size);
        return size > 0;
    }
    void Stop() override
    {
        // Looks at the archive's buffer from inside the stop, which is the moment that matters:
        // had the refill come first, the new sound would be seen here. Four characters are enough
        // to tell an empty buffer ("") from a recording ("RIFF").
        const std::vector<uint8_t>& b = archive->SoundBuffer();
        events.push_back("stop with " + std::string(b.begin(), b.end()).substr(0, 4));
    }
    // Not owned. The archive takes the player in its constructor, so this can be set only
    // afterwards, and it must be set before the first sound because Stop() uses it unchecked.
    RESDATFILE* archive = nullptr;
    std::vector<std::string> events;
    std::vector<std::vector<uint8_t>> played;
};

class ArchiveEntries : public archivetest::ArchiveFileTest {
protected:
    // Built anew for each test and destroyed after the test body's locals, so archives and images
    // that refer to it go first.
    testsupport::HeadlessApp host;
};

TEST_F(ArchiveEntries, PicturesDecodeIntoTheImageControl)
{
    RESDATFILE archive(Write(RawArchive()
                                 .Add("fot\\kot.jpg",
                                      std::string(reinterpret_cast<const char*>(kTinyJpeg), sizeof kTinyJpeg))
                                 .Add("std\\ok.bmp", TinyBmp())
                                 .Add("std\\broken.bmp", "BM not really")
                                 .Add("fot\\broken.jpg", "\xFF\xD8 not really")),
                       &host.app->Sound());
    ASSERT_EQ(archive.Status(), 0);
    tk::Image image(*host.app);

    // This call takes an index, LoadBitmap a name, which is looked up without regard to case.
    EXPECT_EQ(archive.LoadJpgEntry(archive.FindEntry("fot\\kot.jpg"), image), 1);
    EXPECT_EQ(image.Picture().Width(), 2);
    EXPECT_EQ(image.Picture().Height(), 2);

    EXPECT_EQ(archive.LoadBitmap("STD\\OK.BMP", image), 1);
    ASSERT_EQ(image.Picture().Width(), 2);
    // The mask drops the top byte. In what remains blue is the low byte, so the file's FF 00 00
    // (blue first) reads as 0x0000FF.
    EXPECT_EQ(image.Picture().Pixel(0, 0) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(image.Picture().Pixel(1, 0) & 0xFFFFFFu, 0xFFFFFFu);

    // Three different failures: a bitmap that is found but cannot be decoded gives 0 and clears
    // the picture shown before, a missing one gives -1, and a broken JPEG throws PictureError.
    EXPECT_EQ(archive.LoadBitmap("std\\broken.bmp", image), 0);
    EXPECT_TRUE(image.Picture().Empty());
    EXPECT_EQ(archive.LoadBitmap("std\\absent.bmp", image), -1);
    EXPECT_THROW(archive.LoadJpgEntry(archive.FindEntry("fot\\broken.jpg"), image), tk::PictureError);
}

TEST_F(ArchiveEntries, PlayStopsTheSoundBeforeRefillingItsBufferAndPassesTheFlags)
{
    ProbePlayer probe;
    RESDATFILE archive(Write(RawArchive().Add("a.wav", Wave(10, 'a')).Add("b.wav", Wave(20, 'b'))), &probe);
    probe.archive = &archive;

    // Asked for in capitals, but the player gets the stored name "a.wav" as its label.
    EXPECT_EQ(archive.PlayWav("A.WAV", SndAsync), 1);
    // SndNoStop does not keep the running sound going: the events below have a stop before this
    // play as well.
    EXPECT_EQ(archive.PlayWav("b.wav", SndAsync | SndNoStop), 1);
    EXPECT_EQ(archive.PlayWav("a.wav", SndSync), 1);
    // A missing sound returns -1 and leaves no event, so what is playing is not cut off.
    EXPECT_EQ(archive.PlayWav("c.wav", SndAsync), -1);

    EXPECT_EQ(probe.events, (std::vector<std::string>{"stop with ", "play a.wav nowait", "stop with RIFF",
                                                      "play b.wav nowait", "stop with RIFF", "play a.wav wait"}));
    // Each stop saw the previous sound still in the buffer; each play got
    // the whole entry from the buffer.
    ASSERT_EQ(probe.played.size(), 3u);
    EXPECT_EQ(probe.played[1].size(), Wave(20, 'b').size());
    EXPECT_EQ(probe.played[1].back(), 'b');
    // The last sound is still in the buffer, and the comparison would also show a tail left over
    // from the "b" sound before it.
    EXPECT_EQ(archive.SoundBuffer(), probe.played[2]);
}

TEST_F(ArchiveEntries, ASecondSoundStopsTheFirstOnTheApplicationsPlayer)
{
    RESDATFILE archive(Write(RawArchive().Add("first.wav", Wave(2000)).Add("second.wav", Wave(500))),
                       &host.app->Sound());
    // A second archive object on the file just written. The two share nothing but the player, so
    // the stop has to go through it to reach a sound started by the other archive.
    RESDATFILE other(dir / "kel_Brevanto.dat", &host.app->Sound());

    ASSERT_EQ(archive.PlayWav("first.wav", SndAsync), 1);
    host.clock().Advance(100);
    EXPECT_TRUE(host.sound().IsPlaying());
    const int stopsBefore = host.sound().StopCount();
    ASSERT_EQ(other.PlayWav("second.wav", SndAsync), 1);

    EXPECT_GT(host.sound().StopCount(), stopsBefore);
    ASSERT_EQ(host.sound().Plays().size(), 2u);
    EXPECT_EQ(host.sound().Plays()[1].label, "second.wav");
    // The second sound starts at 100 ms and ends at 600; the clock now stands at 700. Silence here
    // means that the first was really stopped.
    host.clock().Advance(600);
    EXPECT_FALSE(host.sound().IsPlaying());  // the first would have gone on to 2000 ms
}

TEST_F(ArchiveEntries, EntriesOfSizeZeroGiveEmptyBuffersEverywhere)
{
    ProbePlayer probe;
    RESDATFILE archive(Write(RawArchive().Add("empty.wav", "").Add("empty.bmp", "").Add("empty.txt", "")), &probe);
    probe.archive = &archive;
    tk::Image image(*host.app);

    // Filled beforehand, so the test would notice if ReadEntry left the old content in place for
    // an empty entry.
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(archive.ReadEntry(archive.FindEntry("empty.bmp"), bytes));
    EXPECT_TRUE(bytes.empty());
    // 0 as for a broken bitmap, not the -1 of a missing one: the entry exists but has no picture.
    EXPECT_EQ(archive.LoadBitmap("empty.bmp", image), 0);
    EXPECT_EQ(archive.PlayWav("empty.wav", SndAsync), 0);
    EXPECT_TRUE(archive.SoundBuffer().empty());
    memistream text(archive, "empty.txt");
    EXPECT_EQ(text.Size(), 0);
    EXPECT_EQ(text.Stream().get(), std::char_traits<char>::eof());
}

TEST_F(ArchiveEntries, TextStreamReadsExactlyTheEntryAlsoWithoutAFinalLineEnd)
{
    const std::string body = "[Poziom 1]\r\nkot\r\npies";
    // The neighbours hold letters that do not occur in the body, so reading past either end would
    // show.
    RESDATFILE archive(
        Write(RawArchive().Add("before.txt", "XXXX").Add("kel_Brevanto.txt", body).Add("z.txt", "YYYY")));
    memistream text(archive, "KEL_BREVANTO.TXT");

    EXPECT_EQ(text.Size(), static_cast<int32_t>(body.size()));
    std::vector<std::string> lines;
    // getline splits at "\n" and leaves the "\r" in the line. The last line has no line end but is
    // still delivered, because getline fails only when it finds no characters at all.
    for (std::string line; std::getline(text.Stream(), line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Poziom 1]\r", "kot\r", "pies"}));

    // The stream can be rewound and read again; it never runs into the neighbours.
    text.Stream().clear();
    // The loop above ended with the fail bit set, and seekg does nothing on a failed stream, so
    // the clear() has to come first.
    text.Stream().seekg(0);
    const std::string all((std::istreambuf_iterator<char>(text.Stream())), std::istreambuf_iterator<char>());
    EXPECT_EQ(all, body);
}

}  // namespace
