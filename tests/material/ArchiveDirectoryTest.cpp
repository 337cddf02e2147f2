// The archive's directory: opening (missing, empty and broken archives),
// sorting, case-insensitive lookup, kinds derived from names, and entries
// whose data does not lie inside the file.
#include <gtest/gtest.h>

#include "material/MemIStream.h"
#include "material/RawArchive.h"
#include "material/ResDatFile.h"
#include "platform/Cp1250.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Image.h"

using archivetest::RawArchive;

namespace {

// Names in this source are UTF-8, while the archive holds them in CP1250, so a name with Polish
// letters has to pass through here both when it is stored and when it is looked up. "ź" is two
// bytes in the literal but the single byte 0x9F in the archive.
std::string Cp(const std::string& utf8)
{
    return platform::Utf8ToCp1250(utf8);
}

// Keeps the order of Entries(), so comparing the result with a literal list checks the sorting and
// the left-out entries at once.
std::vector<std::string> Names(const RESDATFILE& archive)
{
    std::vector<std::string> names;
    for (const FILEENTRY& e : archive.Entries()) names.push_back(e.name);
    return names;
}

using ArchiveDirectory = archivetest::ArchiveFileTest;

TEST_F(ArchiveDirectory, MissingFileFailsQuietlyAndEveryLookupIsMinusOne)
{
    testsupport::HeadlessApp host;
    // Nothing writes absent.dat. The constructor must return normally all the same, and the
    // failure shows in Status() and in the -1 of the calls below.
    RESDATFILE archive(dir / "absent.dat", &host.app->Sound());
    tk::Image image(*host.app);

    EXPECT_EQ(archive.Status(), -1);
    EXPECT_TRUE(archive.Entries().empty());
    EXPECT_EQ(archive.FindEntry("kel_brevanto.txt"), -1);
    EXPECT_EQ(archive.LoadBitmap("std\\a.bmp", image), -1);
    EXPECT_EQ(archive.PlayWav("a.wav", SndAsync), -1);
    EXPECT_TRUE(host.sound().Plays().empty());
    // A stream over a missing entry holds one zero byte and has size 1. An entry that exists but
    // is empty gives size 0, so the two cases can be told apart by size.
    memistream text(archive, "kel_Brevanto.txt");
    EXPECT_EQ(text.Size(), 1);
    EXPECT_EQ(text.Buffer(), std::vector<uint8_t>{0});
}

TEST_F(ArchiveDirectory, CountOfZeroOrLessOpensWithNoEntries)
{
    // Count() overrides the number written at the start of the file while the record of a.txt
    // stays in place, so the lookup fails because of the count and not because the record is
    // absent. Status stays 0: such an archive is empty, not broken.
    for (int32_t count : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(count);
        RESDATFILE archive(Write(RawArchive().Add("a.txt", "x").Count(count)));
        EXPECT_EQ(archive.Status(), 0);
        EXPECT_TRUE(archive.Entries().empty());
        EXPECT_EQ(archive.FindEntry("a.txt"), -1);
    }
}

TEST_F(ArchiveDirectory, RecordsInAnyOrderAreSortedByUnsignedBytesAndAllFound)
{
    // "ź" (0x9F in CP1250) and "ą" (0xB9) sort after every ASCII letter;
    // "ab" sorts before "ab.wav" as its prefix.
    const std::vector<std::string> stored = {Cp("źrebię.wav"), "b.txt", Cp("ąa"), "ab.wav", "ab", "a b.jpg"};
    RawArchive raw;
    // The data of an entry is its own name. Reading it back after the sort therefore shows that a
    // name and the position of its data were moved together.
    for (const std::string& name : stored) raw.Add(name, name);
    RESDATFILE archive(Write(raw));

    ASSERT_EQ(archive.Status(), 0);
    // With signed bytes 0x9F and 0xB9 would be negative and come before "a b.jpg". That name is
    // first because its second byte, the space (0x20), is below "b" (0x62).
    EXPECT_EQ(Names(archive),
              (std::vector<std::string>{"a b.jpg", "ab", "ab.wav", "b.txt", Cp("źrebię.wav"), Cp("ąa")}));
    for (const std::string& name : stored) {
        const int index = archive.FindEntry(name);
        ASSERT_GE(index, 0) << name;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(archive.ReadEntry(index, bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), name);
    }
    // Near misses: "a" is a prefix of three stored names and would sort before the first entry,
    // "zz" would fall between "b.txt" and the name starting with 0x9F. Neither may return the
    // index of a neighbour.
    EXPECT_EQ(archive.FindEntry("a"), -1);
    EXPECT_EQ(archive.FindEntry("zz"), -1);
}

TEST_F(ArchiveDirectory, LookupIgnoresCaseButNotSeparatorsSpacesOrExtensions)
{
    RESDATFILE archive(Write(RawArchive()
                                 .Add(Cp("std\\_głośnik.bmp"), "bmp")
                                 .Add(Cp("FOT\\KOT NA PŁOCIE.JPG"), "jpg")
                                 .Add(Cp("Proszę wpisać brakujące litery.wav"), "wav")));
    ASSERT_EQ(archive.Status(), 0);

    // Folding case has to cover the CP1250 letters as well: an ASCII-only rule would leave "Ł" and
    // "Ś" unchanged and miss the entry.
    const int speaker = archive.FindEntry(Cp("STD\\_GŁOŚNIK.BMP"));
    ASSERT_GE(speaker, 0);
    EXPECT_EQ(archive.Entries()[speaker].name, Cp("std\\_głośnik.bmp"));
    // The near misses differ in one respect at a time: a slash for the backslash, no extension,
    // then plain letters for the accented ones.
    EXPECT_EQ(archive.FindEntry(Cp("std/_głośnik.bmp")), -1);
    EXPECT_EQ(archive.FindEntry(Cp("std\\_głośnik")), -1);
    EXPECT_EQ(archive.FindEntry(Cp("std\\_glosnik.bmp")), -1);

    // Stored in capitals: held and found in small letters, kind from ".jpg".
    const int cat = archive.FindEntry(Cp("fot\\kot na płocie.jpg"));
    ASSERT_GE(cat, 0);
    EXPECT_EQ(archive.Entries()[cat].name, Cp("fot\\kot na płocie.jpg"));
    EXPECT_EQ(archive.Entries()[cat].kind, EntryJpeg);
    EXPECT_EQ(archive.FindEntry(Cp("fot\\kot  na płocie.jpg")), -1);
    EXPECT_GE(archive.FindEntry(Cp("PROSZĘ WPISAĆ BRAKUJĄCE LITERY.WAV")), 0);
}

TEST_F(ArchiveDirectory, KindIsDerivedFromTheLastExtensionOnlyWhenStoredAs255)
{
    struct Case {
        std::string name;
        // The kind field is 32 bits wide in the record, but its low byte decides: 0xABCD0102 gives
        // 0x02, which is EntryJpeg although the name ends in ".bmp".
        uint32_t stored;
        uint8_t expected;
    };
    // 255 asks for the kind to be worked out from the name; other values win over the extension,
    // as "k.jpg" stored as 3 shows. An unknown, missing or empty extension leaves EntryDerived. In
    // "i.wav\\j" the dot comes before the last backslash, so it starts no extension.
    const std::vector<Case> cases = {
        {"a.jpg", 255, EntryJpeg},
        {"b.JPEG", 255, EntryJpeg},
        {"c.Txt", 255, EntryText},
        {"d.wav", 255, EntryWave},
        {"e.BMP", 255, EntryBitmap},
        {"f.png", 255, EntryDerived},
        {"g", 255, EntryDerived},
        {"h.jpg.txt", 255, EntryText},
        {"i.wav\\j", 255, EntryDerived},
        {"k.jpg", 3, EntryWave},
        {"l.txt", 0, 0},
        {"m.bmp", 0xABCD0102, EntryJpeg},
        {"n.", 255, EntryDerived},
    };
    RawArchive raw;
    for (const Case& c : cases) raw.Add(c.name, "", c.stored);
    RESDATFILE archive(Write(raw));
    ASSERT_EQ(archive.Status(), 0);
    for (const Case& c : cases) {
        const int index = archive.FindEntry(c.name);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(archive.Entries()[index].kind, c.expected) << c.name;
    }
}

TEST_F(ArchiveDirectory, DirectoryThatRunsPastTheFileOrTheBlockRejectsTheArchive)
{
    // These bytes are cut at fixed places below. The file starts with the count (4), and the first
    // record has 4 bytes ahead of its name, so 4 + 4 + 3 stops after "a.t". 4 + 4 + 6 + 8 takes in
    // "a.txt" with its zero, but just 8 of the 12 bytes that follow.
    const std::string good = RawArchive().Add("a.txt", "abc").Add("b.txt", "de").Bytes();
    // The name alone is as long as the block, so the count and the other fields of its record
    // cannot fit in.
    std::string longName(RESDATFILE::DirectoryBlockSize, 'n');
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"count cut short", std::string("\x01\x00", 2)},
        {"more records than stored", RawArchive().Add("a.txt", "abc").Count(2).Bytes()},
        {"huge count", RawArchive().Add("a.txt", "abc").Count(INT32_MAX).Bytes()},
        {"name without its zero", good.substr(0, 4 + 4 + 3)},
        {"record fields cut short", good.substr(0, 4 + 4 + 6 + 8)},
        // The data of a long name lies behind the block: the record does not fit it.
        {"record past the block", RawArchive().Add(longName, "x").Bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RawArchive::WriteFile(dir / "broken.dat", c.bytes);
        RESDATFILE archive(dir / "broken.dat");
        EXPECT_EQ(archive.Status(), -1);
        EXPECT_TRUE(archive.Entries().empty());
        EXPECT_FALSE(archive.FailureReason().empty());
        EXPECT_EQ(archive.FindEntry("a.txt"), -1);
    }
    RESDATFILE folder(dir.Path());  // opens on Linux, but cannot be read
    EXPECT_EQ(folder.Status(), -1);
    EXPECT_NE(folder.FailureReason().find("cannot be read"), std::string::npos) << folder.FailureReason();
    // The counterpart to the cut cases: the whole of the same bytes opens, so those failures come
    // from the cuts.
    RawArchive::WriteFile(dir / "good.dat", good);
    EXPECT_EQ(RESDATFILE(dir / "good.dat").Status(), 0);
}

TEST_F(ArchiveDirectory, DirectoryFillingTheBlockExactlyIsAccepted)
{
    // Count (4) + one record (name + 17) = exactly the block; data behind it.
    const std::string name(RESDATFILE::DirectoryBlockSize - 4 - 17, 'n');
    // The largest directory that is accepted: one byte more in the name would not fit the block.
    // Reading the entry also shows that its data, which starts behind the block, is reached.
    RESDATFILE archive(Write(RawArchive().Add(name, "data")));
    ASSERT_EQ(archive.Status(), 0);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(archive.ReadEntry(archive.FindEntry(name), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "data");
}

TEST_F(ArchiveDirectory, EntriesWhoseDataIsOutsideTheFileAreLeftOutTheRestWorks)
{
    // Data behind the block is fine; the file ends at 300000 + 5 + 3.
    const RawArchive raw = RawArchive()
                               .Add("ok.txt", "hello")
                               .Add("also.txt", "abc")
                               .AddRaw("negative.txt", -1, 2)
                               .AddRaw("past.txt", 300000, 100)
                               .AddRaw("beyond.txt", 400000, 0)
                               .AddRaw("wrapping.txt", INT32_MAX, INT32_MAX)
                               .AddRaw("negsize.txt", 300000, -5)
                               .AddRaw("atend.txt", 300008, 0)
                               .DataAt(300000);
    // An entry stays if its offset is not negative and its end is not past 300008. "past.txt"
    // would end at 300100, and "beyond.txt" starts outside even with size 0. For "wrapping.txt"
    // the sum of offset and size in 32 bits would wrap to -2 and seem to fit, so it has to be
    // compared without overflow.
    RESDATFILE archive(Write(raw));

    ASSERT_EQ(archive.Status(), 0);
    // "atend.txt" stays because an empty entry may start exactly at the end of the file.
    // "negsize.txt" stays too, its size of -5 counting as 0.
    EXPECT_EQ(Names(archive), (std::vector<std::string>{"also.txt", "atend.txt", "negsize.txt", "ok.txt"}));
    EXPECT_EQ(archive.SkippedEntries(), 4);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(archive.ReadEntry(archive.FindEntry("ok.txt"), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "hello");
    ASSERT_TRUE(archive.ReadEntry(archive.FindEntry("negsize.txt"), bytes));
    EXPECT_TRUE(bytes.empty());
    memistream negative(archive, "negsize.txt");
    EXPECT_EQ(negative.Size(), 0);
}

}  // namespace
