// Arbitrary control-state texts restored into the real settings panel: the
// module builds its panel through InitializeScriptForms in a headless host
// application, the panel is embedded in a host form as the host does it,
// and the host's restore sets each named control as a user would (clicks,
// typing into an edit and leaving it, up-down arrows, list items), which
// runs the panel's own rules and entry checks. After each input the panel
// is put back to its first state. A restore of the panel's own text must set
// every control and leave the text as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "module/ControlStateRestore.h"
#include "platform/Environment.h"
#include "tarnilo/module.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/HeadlessBackend.h"
#include "toolkit/Panel.h"

extern "C" {
int32_t InitializeScriptForms(tk::Application* hostApplication, tk::Screen* hostScreen);
tk::Panel* GetPanelAddress();
// fontconfig keeps a little of its configuration for the life of the process.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
}

namespace {

void Check(bool ok)
{
    if (!ok) __builtin_trap();
}

struct Harness {
    Harness()
    {
        // The module logs under APPDATA; no archive in the program folder
        // (the panel is built all the same).
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("panel_restore_fuzz." + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Velmor/Tarnilo");
        platform::SetEnv("APPDATA", folder.string());
        auto owned = std::make_unique<tk::HeadlessBackend>(46083.375);
        backend = owned.get();
        app = std::make_unique<tk::Application>(std::move(owned));
        app->SetExeName((folder / "tarnilo-host").string());
        hostForm = app->Make<tk::Form>();
        hostForm->SetBounds(0, 0, 1024, 768);
        hostForm->Show();
        InitializeScriptForms(app.get(), &app->GetScreen());
        panel = GetPanelAddress();
        Check(panel != nullptr);
        panel->SetParent(hostForm);
        panel->Show();
        first = host::CurrentControlStates(*panel);
        backend->Recorder().Clear();
    }

    tk::HeadlessBackend* backend = nullptr;
    std::unique_ptr<tk::Application> app;
    tk::Form* hostForm = nullptr;
    tk::Panel* panel = nullptr;
    std::string first;
};

Harness* harness = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Harness& h = *harness;
    host::RestoreControlStates(*h.panel, std::string(reinterpret_cast<const char*>(data), size));
    // What the panel says now is a text it takes back whole.
    const std::string now = host::CurrentControlStates(*h.panel);
    const host::RestoreReport again = host::RestoreControlStates(*h.panel, now);
    Check(again.skipped.empty());
    Check(host::CurrentControlStates(*h.panel) == now);
    host::RestoreControlStates(*h.panel, h.first);
    h.backend->Recorder().Clear();
    h.app->ProcessMessages();
    return 0;
}
