// Test fixture for the scenario.
#include "material/ScenarioFixture.h"

#include <cstdlib>

#include "log/Log.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/Files.h"

namespace testsupport {

// Lays out on disk what a scenario expects to find, a program folder and an application-data
// folder inside `dir`, and redirects APPDATA for the life of the fixture. The old value is
// captured in the initialiser list, before the body replaces it, and the destructor puts it back.
// Load goes through Make, which writes the archive before constructing the scenario, because
// construction already opens it.
ScenarioFixture::ScenarioFixture() : app(*headless.app), savedAppData_(platform::GetEnv("APPDATA"))
{
    platform::CreateFolder(dir / "appdata");
    platform::CreateFolder(dir / "appdata/Velmor");
    platform::CreateFolder(dir / "appdata/Velmor/Tarnilo");
    platform::SetEnv("APPDATA", dir / "appdata");
    platform::CreateFolder(dir / "program");
    app.SetExeName(dir / "program/tarnilo-host");
}

ScenarioFixture::~ScenarioFixture()
{
    // An APPDATA that was not set before is removed again, not left behind as an empty value.
    if (savedAppData_) {
        platform::SetEnv("APPDATA", *savedAppData_);
    } else {
        ::unsetenv("APPDATA");
    }
}

std::unique_ptr<CThisScenario> ScenarioFixture::Make(const std::optional<std::string>& definitionUtf8,
                                                     std::vector<ArchiveEntry> others)
{
    if (definitionUtf8) others.insert(others.begin(), {"kel_Brevanto.txt", Cp(*definitionUtf8)});
    EXPECT_TRUE(WriteArchive(dir / "program/kel_Brevanto.dat", others));
    return std::make_unique<CThisScenario>(app);
}

std::unique_ptr<CThisScenario> ScenarioFixture::Load(const std::string& definitionUtf8,
                                                     std::vector<ArchiveEntry> others)
{
    auto scenario = Make(definitionUtf8, std::move(others));
    loaded = scenario->LoadMaterial();
    return scenario;
}

std::string ScenarioFixture::LogText() const
{
    const auto bytes = platform::ReadWholeFile(Log(app).DayFile());
    if (!bytes) return "";
    return platform::Cp1250ToUtf8(std::string(bytes->begin(), bytes->end()));
}

std::string InSection(int section, const std::string& line)
{
    std::string text;
    // The bound is inclusive: section 0 gives one header, section 2 gives three, and the line
    // follows the last of them.
    for (int i = 0; i <= section; ++i) text += "POZIOM\n";
    return text + line + "\n";
}

}  // namespace testsupport
