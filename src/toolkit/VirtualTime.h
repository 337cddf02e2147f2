// Virtual time for the headless backends: moves a virtual clock on, running
// every timer at its own deadline. Time stands still while a modal loop has
// been asked to end (its form closed from a timer or a key), so that the loop
// ends at that very tick; the rest of the time asked for runs after the loop
// has ended, outside it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Clock.h"

namespace tk {

class Application;

class VirtualTime {
public:
    explicit VirtualTime(platform::VirtualClock& clock) : clock_(clock) {}

    void Attach(Application& app) { app_ = &app; }

    /// Moves the clock on by `ms` (after any rest still owed), running every
    /// timer that falls due on the way. Stops early, keeping the rest owed,
    /// when a modal loop has been asked to end.
    void Advance(int64_t ms);

    enum class Outcome {
        Fired,    // a timer ran; the clock is at its deadline
        Limit,    // no timer falls due by the limit; the clock is at the limit
        Stopped,  // a modal loop has been asked to end; the clock has not moved
    };
    /// Runs the next timer if it falls due by `limitTick`.
    Outcome AdvanceToNextTimer(int64_t limitTick);

    /// Runs the owed rest, as far as it can; false when nothing was owed.
    /// A modal loop calls it (through its backend) before taking new input.
    bool RunOwed();
    /// Called when a modal loop has ended: after the outermost one nothing
    /// would ask for the rest, so it runs at once.
    void LoopEnded();

private:
    platform::VirtualClock& clock_;
    Application* app_ = nullptr;
    std::optional<int64_t> owedUntil_;
};

}  // namespace tk
