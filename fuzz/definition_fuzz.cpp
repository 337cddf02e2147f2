// libFuzzer target: arbitrary bytes as the definition file of an archive,
// loaded by the scenario and checked for missing resources. Nothing may
// crash, hang or read outside the data, whatever the file holds.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "material/CThisScenario.h"
#include "platform/DateTime.h"
#include "toolkit/Application.h"
#include "toolkit/HeadlessBackend.h"

namespace {

struct Harness {
    Harness()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "definition_fuzz_XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        // An application-data folder without the maker's folders: the log
        // stays unwritten, so the runs leave nothing behind but the archive.
        ::setenv("APPDATA", (folder + "/no-appdata").c_str(), 1);
        app = std::make_unique<tk::Application>(
            std::make_unique<tk::HeadlessBackend>(platform::EncodeDate(2026, 3, 2) + platform::EncodeTime(9, 0, 0, 0)));
        app->SetExeName(folder + "/tarnilo-host");
    }

    // The archive: the definition file, and one picture and one recording so
    // that the report finds some names present.
    void WriteArchive(const uint8_t* data, size_t size) const
    {
        struct Entry {
            std::string name;
            std::string bytes;
        };
        const Entry entries[] = {{"kel_Brevanto.txt", std::string(reinterpret_cast<const char*>(data), size)},
                                 {"fot\\kot.jpg", "j"},
                                 {"wav\\mruczy.wav", "w"}};
        std::string directory;
        std::string body;
        const auto put = [](std::string& out, uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        size_t offset = 4;
        for (const Entry& e : entries) offset += e.name.size() + 17;
        put(directory, 3);
        for (const Entry& e : entries) {
            put(directory, 0);
            directory += e.name;
            directory.push_back('\0');
            put(directory, static_cast<uint32_t>(offset + body.size()));
            put(directory, static_cast<uint32_t>(e.bytes.size()));
            put(directory, 255);
            body += e.bytes;
        }
        std::ofstream out(folder + "/kel_Brevanto.dat", std::ios::binary | std::ios::trunc);
        out << directory << body;
    }

    std::string folder;
    std::unique_ptr<tk::Application> app;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    harness.WriteArchive(data, size);
    CThisScenario scenario(*harness.app);
    if (scenario.LoadMaterial()) scenario.ReportMissingResources();
    return 0;
}
