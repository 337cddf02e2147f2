// A test fixture with the module's real settings panel: a small archive in a
// temporary folder, the module loaded and initialised in a headless
// application, and its panel embedded in a form; controls found by name and
// set as a user would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "HostProcess.h"
#include "module/ControlDriver.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Environment.h"
#include "support/HeadlessApp.h"
#include "support/TempDir.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"

namespace hosttest {

class ModulePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::SetEnv("APPDATA", dir / "appdata");
        WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n");
        h.app->SetExeName(dir / "tarnilo-host");
        module = std::make_unique<host::ModuleLibrary>(ModuleLibraryPath());
        form = h.app->Make<tk::Form>();
        form->SetBounds(0, 0, 1024, 768);
        form->Show();
        session = std::make_unique<host::ModuleSession>(*module, *h.app);
        ASSERT_EQ(session->Initialize(*form), 0);
    }
    void TearDown() override { session.reset(); }

    tk::Control& Named(const std::string& name)
    {
        tk::Control* c = host::FindControl(*session->Panel(), name);
        if (c == nullptr) throw std::runtime_error("no " + name);
        return *c;
    }
    void Set(const std::string& name, const std::string& value)
    {
        std::string why;
        ASSERT_EQ(host::SetAsUser(Named(name), value, &why), host::SetOutcome::Done) << name << ": " << why;
    }

    testsupport::TempDir dir;
    testsupport::HeadlessApp h;
    std::unique_ptr<host::ModuleLibrary> module;
    tk::Form* form = nullptr;
    std::unique_ptr<host::ModuleSession> session;
};

}  // namespace hosttest
