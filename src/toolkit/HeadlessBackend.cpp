// The headless backend: virtual time, silent sound, recorded message boxes,
// and modal loops fed from a queue of scripted steps.
#include "toolkit/HeadlessBackend.h"

#include <algorithm>

#include "toolkit/Application.h"

namespace tk {

int RecordingMessagePresenter::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    int answer = 0;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else {
        // The first button of the box.
        switch (flags & 0xFu) {
        case MB_YESNO:
        case MB_YESNOCANCEL: answer = IDYES; break;
        case MB_CANCELONLY: answer = IDCANCEL; break;
        default: answer = IDOK; break;
        }
    }
    boxes_.push_back({text, caption, flags, false, answer});
    return answer;
}

void RecordingMessagePresenter::ShowError(const std::string& text)
{
    boxes_.push_back({text, std::string(), MB_OK | MB_ICONERROR, true, IDOK});
}

HeadlessBackend::HeadlessBackend(platform::TDateTime start) : clock_(start), sound_(clock_) {}

void HeadlessBackend::Advance(int64_t ms)
{
    const int64_t target = clock_.TickMs() + std::max<int64_t>(ms, 0);
    if (app_ == nullptr) {
        clock_.AdvanceTo(target);
        return;
    }
    TimerQueue& timers = app_->Timers();
    for (;;) {
        std::optional<int64_t> next = timers.NextDeadline();
        if (!next || *next > target) {
            break;
        }
        // A handler may have moved the clock past the deadline (a sound
        // played with waiting); the timer then runs late, at the current time.
        clock_.AdvanceTo(*next);
        if (!timers.FireOneDue(clock_.TickMs())) {
            break;
        }
        app_->RunDeferredFrees();
    }
    clock_.AdvanceTo(target);
    app_->RunDeferredFrees();
}

bool HeadlessBackend::WaitAndDispatch(std::optional<int64_t>)
{
    if (steps_.empty()) {
        return false;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
}

}  // namespace tk
