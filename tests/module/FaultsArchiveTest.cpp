// The archive missing, truncated or replaced by garbage before
// InitializeScriptForms, through the exported functions. Initialisation
// reports -1, nothing reads outside the file, and the forms that exist all
// the same behave: a training shown anyway ends at once, and finalisation
// leaves nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "FaultsHost.h"
#include "toolkit/Form.h"

namespace {

namespace fs = std::filesystem;
using archivetest::RawArchive;

class ArchiveFaults : public faults::ModuleFaults {
protected:
    void WriteArchiveBytes(const std::string& bytes) const
    {
        fs::remove_all(ArchivePath());
        RawArchive::WriteFile(ArchivePath(), bytes);
    }

    /// Initialisation fails, and what exists afterwards still behaves.
    void ExpectFailedButSound()
    {
        EXPECT_EQ(Init(), -1);
        tk::Form* exer = module->ExerForm();
        ASSERT_NE(exer, nullptr);
        ASSERT_NE(module->Panel(), nullptr);
        EXPECT_EQ(module->SetCallback(nullptr), 0);
        EXPECT_EQ(module->Show(5, 6), 0);
        EXPECT_FALSE(exer->Visible());
        EXPECT_TRUE(host.app->VisibleForms().empty());
        FinalizeAndExpectNothingLeft();
    }
};

std::string Garbage(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(random() & 0xFF);
    return out;
}

TEST_F(ArchiveFaults, TruncatedAnywhereFails)
{
    // The definition file is the last entry, so every cut takes some of it
    // (or of the directory) away.
    const std::string good = RawArchive()
                                 .Add("_ping_dobrze.wav", archivetest::Wave(40))
                                 .Add("kel_Brevanto.txt", "POZIOM\n1 szczeka pies\n")
                                 .Bytes();
    const size_t directoryEnd = 4 + (16 + 17) + (16 + 17);
    for (const size_t length : {size_t{0}, size_t{2}, size_t{4}, size_t{12}, directoryEnd - 1, directoryEnd,
                                directoryEnd + 100, good.size() - 10, good.size() - 1}) {
        SCOPED_TRACE(length);
        WriteArchiveBytes(good.substr(0, length));
        ExpectFailedButSound();
    }
    // The whole file loads: the cuts above are what broke it.
    WriteArchiveBytes(good);
    EXPECT_EQ(Init(), 0);
}

TEST_F(ArchiveFaults, GarbageFails)
{
    const std::vector<std::string> files = {
        Garbage(64, 1),
        Garbage(300000, 2),  // past the directory block
        std::string(5000, '\xFF'),
        "POZIOM\n1 szczeka pies\n",  // a definition file, not an archive of one
        RawArchive().Add("kel_Brevanto.txt", "x").Count(0x7FFFFFFF).Bytes(),
        RawArchive().Add("kel_Brevanto.txt", "POZIOM\n1 szczeka pies\n").Count(-5).Bytes(),
        RawArchive().AddRaw("kel_Brevanto.txt", 0x7FFFFFF0, 100).Bytes(),
        RawArchive().AddRaw("kel_Brevanto.txt", -4, 20).Bytes(),
        RawArchive().AddRaw("kel_Brevanto.txt", 0, 0x7FFFFFFF).Bytes(),
        // A name without its zero byte, running to the end of the file.
        std::string("\x01\x00\x00\x00\xEF\xBE\xAD\xDEkel_Brevanto.txt", 24),
    };
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        WriteArchiveBytes(files[i]);
        ExpectFailedButSound();
    }
}

TEST_F(ArchiveFaults, NoReadableFileFails)
{
    // Missing; a folder in its place; a link that points at itself.
    ExpectFailedButSound();

    fs::create_directory(ArchivePath());
    ExpectFailedButSound();
    fs::remove(ArchivePath());

    fs::create_symlink(ArchivePath(), ArchivePath());
    ExpectFailedButSound();
}

}  // namespace
