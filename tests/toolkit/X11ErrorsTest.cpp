// An X protocol error under SDL's X11 driver (a request naming a window that
// is gone) is reported and the program goes on, where Xlib's own handler
// would end it. On a display of its own (Xvfb); skipped without Xvfb.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/SdlBackend.h"

// Last: its macros (None, Status) would clash with the toolkit's names.
#include <X11/Xlib.h>

namespace {

bool HaveXvfb()
{
    return std::system("command -v Xvfb > /dev/null 2>&1") == 0;
}

/// Starts Xvfb on a free display, which it names in DISPLAY; its process id.
pid_t StartXvfb()
{
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The server holds none of the test's pipes (the test reads them to
        // their end) and ends with the program that started it, also when
        // Xlib has ended that program.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        for (int other = 3; other < 1024; ++other) {
            if (other != fds[1]) close(other);
        }
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "640x480x24",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return -1;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return pid;
}

void SendToAWindowThatIsGone()
{
    const pid_t xvfb = StartXvfb();
    if (xvfb <= 0) _exit(3);
    unsetenv("SDL_VIDEODRIVER");
    int status = 0;
    {
        tk::SdlBackend::Options options;
        options.fullScreen = false;
        tk::Application app(std::make_unique<tk::SdlBackend>(options));
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            status = 4;
        } else {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.format = 32;
            XSendEvent(display, 0x7ffff0, False, NoEventMask, &event);
            XSync(display, False);  // the error comes back here
            XCloseDisplay(display);
        }
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    _exit(status);
}

TEST(X11Errors, ARequestNamingAWindowThatIsGoneIsReportedAndTheProgramGoesOn)
{
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(SendToAWindowThatIsGone(), ::testing::ExitedWithCode(0), "X11 error, ignored: BadWindow");
}

}  // namespace
