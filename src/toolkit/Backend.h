// What a backend gives the application: its clock, sound, message presenter,
// and the waiting for input between timer deadlines. Headless for tests and
// scripted runs; SDL for real windows.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Clock.h"
#include "platform/SoundPlayer.h"
#include "platform/SoundRecorder.h"
#include "toolkit/MessagePresenter.h"

namespace tk {

class Application;
class Form;

class Backend {
public:
    virtual ~Backend() = default;

    virtual platform::Clock& GetClock() = 0;
    virtual platform::SoundPlayer& Sound() = 0;
    virtual MessagePresenter& Messages() = 0;
    /// The microphone; none when the backend has no sound input.
    virtual platform::SoundRecorder* Microphone() { return nullptr; }

    /// Called once by the application when it takes the backend.
    virtual void Attach(Application& app) = 0;
    /// Waits for input until the deadline tick (none: as long as it takes),
    /// delivering what arrives through the application's input routing.
    /// Returns false when no input can ever come (the loop should give up).
    virtual bool WaitAndDispatch(std::optional<int64_t> deadlineMs) = 0;
    /// Delivers input that is already waiting, without waiting.
    virtual void Poll() = 0;
    /// From any thread: asks the main thread's loop to end the program
    /// (Application::RequestQuit there). A backend without a loop of its own
    /// leaves it to its caller.
    virtual void PostQuit() {}

    virtual void FormShown(Form& form) = 0;
    virtual void FormHidden(Form& form) = 0;
    virtual void FormDestroyed(Form& form) = 0;
    /// Called when a modal loop has ended and its form is hidden.
    virtual void ModalLoopEnded() {}
    /// Redraws forms that asked for it.
    virtual void Present() = 0;
};

}  // namespace tk
