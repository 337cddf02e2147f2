// Virtual time that runs the timers on the way and stops at a loop's end.
#include "toolkit/VirtualTime.h"

#include <algorithm>

#include "toolkit/Application.h"

namespace tk {

void VirtualTime::Advance(int64_t ms)
{
    owedUntil_ = owedUntil_.value_or(clock_.TickMs()) + std::max<int64_t>(ms, 0);
    RunOwed();
}

VirtualTime::Outcome VirtualTime::AdvanceToNextTimer(int64_t limitTick)
{
    if (app_ == nullptr) {
        clock_.AdvanceTo(limitTick);
        return Outcome::Limit;
    }
    if (app_->ModalEndRequested()) {
        return Outcome::Stopped;
    }
    TimerQueue& timers = app_->Timers();
    const std::optional<int64_t> next = timers.NextDeadline();
    if (!next || *next > limitTick) {
        clock_.AdvanceTo(limitTick);
        return Outcome::Limit;
    }
    // A handler may have moved the clock past the deadline (a sound played
    // with waiting); the timer then runs late, at the current time.
    clock_.AdvanceTo(*next);
    const bool fired = timers.FireOneDue(clock_.TickMs());
    app_->RunDeferredFrees();
    if (!fired) {
        clock_.AdvanceTo(limitTick);
        return Outcome::Limit;
    }
    return Outcome::Fired;
}

bool VirtualTime::RunOwed()
{
    if (!owedUntil_) {
        return false;
    }
    const int64_t target = *owedUntil_;
    for (;;) {
        const Outcome outcome = AdvanceToNextTimer(target);
        if (outcome == Outcome::Stopped) {
            return true;
        }
        if (outcome == Outcome::Limit) {
            break;
        }
    }
    owedUntil_.reset();
    return true;
}

void VirtualTime::LoopEnded()
{
    if (app_ != nullptr && !app_->InModalLoop()) {
        RunOwed();
    }
}

}  // namespace tk
