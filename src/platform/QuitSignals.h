// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP), taken
// while an object of this class lives. The handler only writes the signal's
// number into a pipe (a self-pipe); everything else happens outside it: the
// program reads the pipe when it looks (Received), waits on it beside its
// own input (Fd), or has a thread of this object tell it (Watch). One object
// at a time; the handlers before it come back when it goes.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace platform {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Readable once a signal has come (and stays so until it is read).
    int Fd() const { return read_; }
    /// The first signal that came, if one has; never waits.
    std::optional<int> Received();
    /// Calls `onSignal` once, on a thread of this object, when a signal
    /// comes (at once when one has come already).
    void Watch(std::function<void()> onSignal);
    /// Ends the watching thread (before what `onSignal` uses goes away).
    void StopWatching();

private:
    int read_ = -1;
    int write_ = -1;
    int stopRead_ = -1;
    int stopWrite_ = -1;
    std::atomic<int> received_{0};
    std::thread watcher_;
};

}  // namespace platform
