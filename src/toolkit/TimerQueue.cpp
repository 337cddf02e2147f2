// The enabled timers of an application and the choice of the next to fire.
#include "toolkit/TimerQueue.h"

#include <algorithm>

#include "toolkit/Timer.h"

namespace tk {

// Keeps pointers to timers it doesn't own and picks the next one to fire by scanning them all,
// since the vector isn't sorted. A timer must be removed before it dies, which its destructor
// does.
void TimerQueue::Add(Timer& timer)
{
    if (std::find(timers_.begin(), timers_.end(), &timer) == timers_.end()) {
        timers_.push_back(&timer);
    }
}

void TimerQueue::Remove(Timer& timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

std::optional<int64_t> TimerQueue::NextDeadline() const
{
    std::optional<int64_t> next;
    for (const Timer* t : timers_) {
        // A timer whose handler is still running is skipped, so a nested loop neither waits for it
        // nor fires it again.
        if (!t->firing_ && (!next || t->deadline_ < *next)) {
            next = t->deadline_;
        }
    }
    return next;
}

bool TimerQueue::FireOneDue(int64_t nowMs)
{
    Timer* due = nullptr;
    for (Timer* t : timers_) {
        if (t->firing_ || t->deadline_ > nowMs) {
            continue;
        }
        if (due == nullptr || t->deadline_ < due->deadline_ ||
            (t->deadline_ == due->deadline_ && t->serial_ < due->serial_)) {
            due = t;
        }
    }
    if (due == nullptr) {
        return false;
    }
    // Fired after the scan because the handler may add, remove or destroy timers; due may dangle
    // afterwards.
    due->Fire();
    return true;
}

}  // namespace tk
