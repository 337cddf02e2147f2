// Helpers for the fault tests around the module: the library loaded with
// dlopen as a host loads it, a headless host application with a virtual
// clock, a temporary folder that the host program "runs" from, and APPDATA
// set for the test and put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "LoadedModule.h"
#include "ModuleHostFixture.h"
#include "material/RawArchive.h"
#include "platform/Environment.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "tarnilo/module.h"

namespace faults {

using moduletest::LoadedModule;

/// A definition file with one section of one noun: enough to load.
inline archivetest::RawArchive GoodArchive()
{
    return archivetest::RawArchive()
        .Add("kel_Brevanto.txt", "POZIOM\n1 szczeka pies\n")
        .Add("_ping_dobrze.wav", archivetest::Wave(40));
}

class ModuleFaults : public moduletest::ModuleHostFixture {
protected:
    std::string ArchivePath() const { return dir / "kel_Brevanto.dat"; }
    void WriteGoodArchive() const { GoodArchive().Write(ArchivePath()); }
    /// The folders that hold the log when APPDATA is `appData`.
    std::string TarniloFolder() const { return appData + "/Velmor/Tarnilo"; }
    std::string ModuleLogFolder() const { return TarniloFolder() + "/Log/kel_Brevanto"; }
    int32_t Init() { return module->Init(host.app.get(), &host.app->GetScreen()); }

    /// Finalises and checks that the module left nothing in the host.
    void FinalizeAndExpectNothingLeft()
    {
        module->Finalize();
        EXPECT_EQ(module->ExerForm(), nullptr);
        EXPECT_EQ(module->PropForm(), nullptr);
        EXPECT_EQ(module->Panel(), nullptr);
        host.app->ProcessMessages();
        EXPECT_EQ(host.app->ComponentCount(), 0u);
    }
};

/// Names of everything below a folder, relative to it, sorted.
inline std::string ListTree(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        names.push_back(std::filesystem::relative(it->path(), folder).string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names) out += n + "\n";
    return out;
}

}  // namespace faults
