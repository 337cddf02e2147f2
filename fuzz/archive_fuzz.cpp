// Arbitrary bytes as a resource archive: opening, the directory, every
// lookup, the bytes, pictures and sounds of every entry, and text streaming.
// Besides crashes and sanitizer reports it stops on a broken invariant: a
// directory out of order, a lookup that misses a listed name, or an entry
// read with a size other than its own.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "material/MemIStream.h"
#include "material/ResDatFile.h"
#include "platform/Cp1250.h"
#include "toolkit/Application.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/Image.h"

namespace {

struct Harness {
    Harness()
    {
        std::string name = (std::filesystem::temp_directory_path() / "archive_fuzz.XXXXXX").string();
        const int fd = mkstemp(name.data());
        if (fd < 0) std::abort();
        close(fd);
        path = name;
        auto backend = std::make_unique<tk::HeadlessBackend>(46000.0);
        player = &backend->Player();
        app = std::make_unique<tk::Application>(std::move(backend));
        image = std::make_unique<tk::Image>(*app);
    }
    ~Harness() { std::remove(path.c_str()); }

    std::string path;
    std::unique_ptr<tk::Application> app;
    std::unique_ptr<tk::Image> image;
    platform::SilentSoundPlayer* player = nullptr;
};

void Check(bool ok)
{
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    FILE* f = std::fopen(harness.path.c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    RESDATFILE archive(harness.path, &harness.app->Sound());
    const std::vector<FILEENTRY>& entries = archive.Entries();
    Check(archive.Status() == 0 || entries.empty());
    for (size_t i = 1; i < entries.size(); ++i) Check(!(entries[i].name < entries[i - 1].name));

    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < entries.size(); ++i) {
        const FILEENTRY& e = entries[i];
        const int found = archive.FindEntry(platform::UpperCaseCp1250(e.name));
        Check(found >= 0 && entries[found].name == e.name);
        Check(archive.ReadEntry(static_cast<int>(i), bytes));
        Check(bytes.size() == static_cast<size_t>(e.size > 0 ? e.size : 0));

        memistream text(archive, e.name);
        size_t streamed = 0;
        for (std::string line; std::getline(text.Stream(), line);) streamed += line.size() + 1;
        // With two entries of one name the stream is over the one found.
        Check(text.Size() == std::max<int32_t>(entries[found].size, 0));
        Check(streamed <= static_cast<size_t>(text.Size()) + 1);

        archive.PlayEntry(static_cast<int>(i), SndAsync);
        archive.LoadBmpEntry(static_cast<int>(i), *harness.image);
        try {
            archive.LoadJpgEntry(static_cast<int>(i), *harness.image);
        } catch (const std::exception&) {
        }
    }
    harness.player->ClearPlays();

    // Names that the module looks up, and names made of the input itself.
    for (const char* name : {"kel_Brevanto.txt", "std\\_g\xB3o\x9Cnik.bmp", "", "\\"}) {
        archive.FindEntry(name);
        memistream text(archive, name);
        Check(text.Size() >= 0);
    }
    archive.FindEntry(std::string(reinterpret_cast<const char*>(data), size > 64 ? 64 : size));
    return 0;
}
