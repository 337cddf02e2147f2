// A headless application with a virtual clock for tests: no window, no sound
// card (a microphone the test feeds), message boxes recorded.
#pragma once

#include <memory>

#include "platform/DateTime.h"
#include "toolkit/Application.h"
#include "toolkit/HeadlessBackend.h"

namespace testsupport {

/// Monday 2 March 2026, 09:00:00.
platform::TDateTime DefaultStart();

struct HeadlessApp {
    explicit HeadlessApp(platform::TDateTime start = DefaultStart());

private:
    // Declared first: the backend is made into it before the members below.
    std::unique_ptr<tk::HeadlessBackend> pending_;

public:
    tk::HeadlessBackend& backend;
    std::unique_ptr<tk::Application> app;

    platform::VirtualClock& clock() { return backend.Virtual(); }
    platform::SilentSoundPlayer& sound() { return backend.Player(); }
    tk::RecordingMessagePresenter& boxes() { return backend.Recorder(); }
    platform::FedSoundRecorder& microphone() { return backend.FedMicrophone(); }

private:
    static tk::HeadlessBackend& MakeBackend(platform::TDateTime start, std::unique_ptr<tk::HeadlessBackend>& keep);
};

}  // namespace testsupport
