// The module-wide state and the module's own headless application.
#include "module/ModuleState.h"

#include "platform/Clock.h"
#include "platform/Environment.h"
#include "toolkit/Application.h"
#include "toolkit/HeadlessBackend.h"

// Chooses on every call between the host's toolkit objects and the module's own: Application and
// Screen look at the host pointers first, which UseHost sets and RestoreOwn clears. Neither of
// those two touches ownApplication, so it outlives a switch to the host and back.
ModuleState& ModuleState::Get()
{
    // Destroyed when the library is unloaded, which puts the module's own
    // objects back.
    static ModuleState state;
    return state;
}

ModuleState::ModuleState() = default;

ModuleState::~ModuleState()
{
    RestoreOwn();
}

tk::Application& ModuleState::Application()
{
    if (hostApplication != nullptr) return *hostApplication;
    if (!ownApplication) {
        ownApplication = std::make_unique<tk::Application>(
            std::make_unique<tk::HeadlessBackend>(platform::RealClock().Now()));
        ownApplication->SetExeName(platform::ExecutablePath());
    }
    return *ownApplication;
}

tk::Screen& ModuleState::Screen()
{
    if (hostScreen != nullptr) return *hostScreen;
    return Application().GetScreen();
}

void ModuleState::UseHost(tk::Application& application, tk::Screen* screen)
{
    hostApplication = &application;
    // Resolved here, so Screen never pairs the host's application with the module's own screen.
    hostScreen = screen != nullptr ? screen : &application.GetScreen();
}

void ModuleState::RestoreOwn()
{
    // Only the pointers are dropped; the host's objects are not owned here.
    hostApplication = nullptr;
    hostScreen = nullptr;
}
