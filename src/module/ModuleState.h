// The module-wide state: the toolkit application and screen the module works
// in, and its two forms. The module has an application of its own, made only
// when something needs one before the host hands over its own; while the
// host's is in place the module's is kept aside, and it is put back when the
// library is unloaded.
#pragma once

#include <memory>

namespace tk {
class Application;
class Screen;
}  // namespace tk
class TBrevantoPanelForm;
class TBrevantoMainForm;

class ModuleState {
public:
    /// The one state of the loaded library.
    static ModuleState& Get();

    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    /// The host's application once it was handed over, else the module's
    /// own (made on first use, headless).
    tk::Application& Application();
    /// The host's screen once it was handed over, else the screen of
    /// Application().
    tk::Screen& Screen();
    /// True while the host's objects are in place.
    bool HostInPlace() const { return hostApplication != nullptr; }

    /// Puts the host's objects in place of the module's own. A null screen
    /// means the screen of the host's application.
    void UseHost(tk::Application& application, tk::Screen* screen);
    /// Puts the module's own objects back.
    void RestoreOwn();

    TBrevantoPanelForm* panelForm = nullptr;
    TBrevantoMainForm* mainForm = nullptr;
    /// True from ShowExerForm's showing of the exercise form until it returns.
    bool trainingRunning = false;
    /// Forms FinalizeScriptForms let go of while a training ran; destroyed
    /// when ShowExerForm returns.
    TBrevantoPanelForm* retiredPanelForm = nullptr;
    TBrevantoMainForm* retiredMainForm = nullptr;

private:
    ModuleState();
    ~ModuleState();

    std::unique_ptr<tk::Application> ownApplication;
    tk::Application* hostApplication = nullptr;
    tk::Screen* hostScreen = nullptr;
};
