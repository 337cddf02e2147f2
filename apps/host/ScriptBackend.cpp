// Virtual time and script-fed modal loops.
#include "ScriptBackend.h"

#include <algorithm>

#include "toolkit/Application.h"

namespace host {

ScriptBackend::ScriptBackend(platform::TDateTime start, EventSink& events)
    : clock_(start), silent_(clock_, platform::SilentSoundPlayer::PlayRecords::Drop), reporting_(silent_, events), messages_(events)
{
}

bool ScriptBackend::AdvanceToNextTimer(int64_t limitTick)
{
    if (app_ == nullptr) {
        clock_.AdvanceTo(limitTick);
        return false;
    }
    std::optional<int64_t> next = app_->Timers().NextDeadline();
    if (!next || *next > limitTick) {
        clock_.AdvanceTo(limitTick);
        return false;
    }
    // A handler may have moved the clock past the deadline (a sound played
    // with waiting); the timer then runs late, at the current time.
    clock_.AdvanceTo(*next);
    const bool fired = app_->Timers().FireOneDue(clock_.TickMs());
    app_->RunDeferredFrees();
    if (!fired) {
        clock_.AdvanceTo(limitTick);
    }
    return fired;
}

void ScriptBackend::Advance(int64_t ms)
{
    const int64_t target = clock_.TickMs() + std::max<int64_t>(ms, 0);
    while (AdvanceToNextTimer(target)) {
    }
    clock_.AdvanceTo(target);
}

bool ScriptBackend::WaitAndDispatch(std::optional<int64_t>)
{
    return steps_ ? steps_() : false;
}

}  // namespace host
