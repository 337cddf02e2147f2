// The backend of the scripted mode: no window, a virtual clock, silent sound
// reported as events, message boxes reported and answered. A modal loop takes
// its next input from the script (the step source) and gives up when the
// script has nothing more.
#pragma once

#include <functional>

#include "common/EventSink.h"
#include "module/ReportingSoundPlayer.h"
#include "platform/Clock.h"
#include "platform/SilentSoundPlayer.h"
#include "script/ScriptMessagePresenter.h"
#include "toolkit/Backend.h"
#include "toolkit/VirtualTime.h"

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
    /// When the training's loop (or a dialog's) is asked to end on the way,
    /// the clock stops there and the loop ends at that tick; the rest runs
    /// after it (see tk::VirtualTime).
    void Advance(int64_t ms) { time_.Advance(ms); }
    /// Runs the next timer if it falls due by `limitTick`, moving the clock
    /// to its deadline; or reports the limit (the clock there), or that a
    /// loop has been asked to end (the clock unmoved).
    tk::VirtualTime::Outcome AdvanceToNextTimer(int64_t limitTick) { return time_.AdvanceToNextTimer(limitTick); }

    void Attach(tk::Application& app) override { time_.Attach(app); }
    /// Runs the rest of a wait that a loop's end stopped, else the next
    /// piece of the script.
    bool WaitAndDispatch(std::optional<int64_t> deadlineMs) override;
    void Poll() override {}
    void FormShown(tk::Form&) override {}
    void FormHidden(tk::Form&) override {}
    void FormDestroyed(tk::Form&) override {}
    void ModalLoopEnded() override { time_.LoopEnded(); }
    void Present() override {}

private:
    platform::VirtualClock clock_;
    platform::SilentSoundPlayer silent_;
    ReportingSoundPlayer reporting_;
    ScriptMessagePresenter messages_;
    StepSource steps_;
    tk::VirtualTime time_{clock_};
};

}  // namespace host
