// The backend of the scripted mode: no window, a virtual clock, silent sound
// reported as events, message boxes reported and answered. A modal loop takes
// its next input from the script (the step source) and gives up when the
// script has nothing more.
#pragma once

#include <functional>

#include "EventSink.h"
#include "ReportingSoundPlayer.h"
#include "ScriptMessagePresenter.h"
#include "platform/Clock.h"
#include "platform/SilentSoundPlayer.h"
#include "toolkit/Backend.h"

namespace host {

class ScriptBackend final : public tk::Backend {
public:
    /// Runs the next piece of the script; false when there is none left.
    using StepSource = std::function<bool()>;

    ScriptBackend(platform::TDateTime start, EventSink& events);

    platform::Clock& GetClock() override { return clock_; }
    platform::SoundPlayer& Sound() override { return reporting_; }
    tk::MessagePresenter& Messages() override { return messages_; }
    platform::VirtualClock& Virtual() { return clock_; }

    void SetStepSource(StepSource source) { steps_ = std::move(source); }

    /// Moves the clock on by `ms`, running every timer at its own deadline.
    void Advance(int64_t ms);
    /// Runs the next timer if it falls due by `limitTick`, moving the clock
    /// to its deadline; false (and the clock at the limit) when none does.
    bool AdvanceToNextTimer(int64_t limitTick);

    void Attach(tk::Application& app) override { app_ = &app; }
    bool WaitAndDispatch(std::optional<int64_t> deadlineMs) override;
    void Poll() override {}
    void FormShown(tk::Form&) override {}
    void FormHidden(tk::Form&) override {}
    void FormDestroyed(tk::Form&) override {}
    void Present() override {}

private:
    platform::VirtualClock clock_;
    platform::SilentSoundPlayer silent_;
    ReportingSoundPlayer reporting_;
    ScriptMessagePresenter messages_;
    StepSource steps_;
    tk::Application* app_ = nullptr;
};

}  // namespace host
