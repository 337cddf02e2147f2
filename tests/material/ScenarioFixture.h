// Test fixture for the scenario: a headless application whose program folder
// is a temporary folder holding the archive, and an application-data folder
// whose log the tests read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "material/CThisScenario.h"
#include "material/MaterialArchive.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

namespace testsupport {

class ScenarioFixture : public ::testing::Test {
protected:
    ScenarioFixture();
    ~ScenarioFixture() override;

    /// Writes the archive (definition given in UTF-8, plus other entries)
    /// and constructs a scenario on it.
    std::unique_ptr<CThisScenario> Make(const std::optional<std::string>& definitionUtf8,
                                        std::vector<ArchiveEntry> others = {});
    /// Constructs and loads; the load result goes to `loaded`.
    std::unique_ptr<CThisScenario> Load(const std::string& definitionUtf8, std::vector<ArchiveEntry> others = {});

    /// The day's log file as UTF-8 text ("" when it does not exist).
    std::string LogText() const;

    TempDir dir;
    HeadlessApp headless;
    tk::Application& app;
    bool loaded = false;

private:
    std::optional<std::string> savedAppData_;
};

/// `count` section headers followed by the line, so that the line lands in
/// section index count - 1.
std::string InSection(int section, const std::string& line);

}  // namespace testsupport
