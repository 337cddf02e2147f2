// A test that plays the host: a headless application with a virtual clock,
// the module library loaded with dlopen, the host program "running" from a
// temporary folder (where the module looks for its archive), and APPDATA set
// for the test and put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <memory>
#include <optional>
#include <string>

#include "LoadedModule.h"
#include "platform/Environment.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"

namespace moduletest {

class ModuleHostFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedAppData = platform::GetEnv("APPDATA");
        appData = dir / "appdata";
        platform::SetEnv("APPDATA", appData);
        host.app->SetExeName(dir / "tarnilo-host");
        module = std::make_unique<LoadedModule>();
        ASSERT_TRUE(module->Complete()) << dlerror();
    }
    void TearDown() override
    {
        if (module && module->Complete()) module->Finalize();
        module.reset();
        platform::SetEnv("APPDATA", savedAppData.value_or(""));
    }

    testsupport::TempDir dir;
    testsupport::HeadlessApp host;
    std::unique_ptr<LoadedModule> module;
    std::string appData;
    std::optional<std::string> savedAppData;
};

}  // namespace moduletest
