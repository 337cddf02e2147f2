// The self-pipe behind the signals that end a program.
#include "platform/QuitSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe the handler writes into; -1 while no object lives.
volatile sig_atomic_t gWriteFd = -1;
struct sigaction gBefore[std::size(kSignals)];

void OnQuitSignal(int signal)
{
    // Only what a handler may do: one write into the pipe.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (gWriteFd >= 0) {
        [[maybe_unused]] const ssize_t n = write(gWriteFd, &number, 1);
    }
    // The interrupted code may be about to read errno, which write can change.
    errno = saved;
}

void MakePipe(int& readEnd, int& writeEnd)
{
    int fds[2];
    // Non-blocking, so that Received returns at once on an empty pipe and the handler cannot hang
    // on a full one.
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot make the signals' pipe");
    }
    readEnd = fds[0];
    writeEnd = fds[1];
}

}  // namespace

QuitSignals::QuitSignals()
{
    MakePipe(read_, write_);
    MakePipe(stopRead_, stopWrite_);
    // Set before the handlers are installed, so that a signal arriving at once is not dropped.
    gWriteFd = write_;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &action, &gBefore[i]);
    }
}

QuitSignals::~QuitSignals()
{
    // The watcher goes first as it uses the pipes; the former handlers are restored before the
    // descriptors close, so that OnQuitSignal does not write to a closed one.
    StopWatching();
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &gBefore[i], nullptr);
    }
    gWriteFd = -1;
    for (const int fd : {read_, write_, stopRead_, stopWrite_}) close(fd);
}

void QuitSignals::StopWatching()
{
    if (watcher_.joinable()) {
        const unsigned char stop = 0;
        [[maybe_unused]] const ssize_t n = write(stopWrite_, &stop, 1);
        watcher_.join();
    }
}

std::optional<int> QuitSignals::Received()
{
    if (received_ == 0) {
        unsigned char number = 0;
        if (read(read_, &number, 1) == 1) {
            int none = 0;
            // Only the first number is kept: if the watcher and a caller each read a byte, the
            // later exchange finds a non-zero value and fails.
            received_.compare_exchange_strong(none, number);
            // Readable for whoever waits on it too.
            [[maybe_unused]] const ssize_t n = write(write_, &number, 1);
        }
    }
    const int got = received_;
    return got != 0 ? std::optional<int>(got) : std::nullopt;
}

void QuitSignals::Watch(std::function<void()> onSignal)
{
    // Assigning over a thread that is still joinable ends the program, so StopWatching must come
    // before a second Watch.
    watcher_ = std::thread([this, onSignal = std::move(onSignal)] {
        pollfd fds[2] = {{read_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
        for (;;) {
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if ((fds[1].revents & POLLIN) != 0) return;
            // Received can be empty here when another thread has just taken the byte; the loop
            // then polls again.
            if ((fds[0].revents & POLLIN) != 0 && Received()) {
                onSignal();
                return;
            }
        }
    });
}

}  // namespace platform
