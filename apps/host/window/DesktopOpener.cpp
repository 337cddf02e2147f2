// Starting xdg-open.
#include "window/DesktopOpener.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Environment.h"

extern char** environ;

namespace host {

namespace {

/// What `argv` writes to standard output, when it ends well within
/// `limitMs`; nullopt when it cannot be started, fails or takes longer (it
/// is ended then).
std::optional<std::string> OutputOf(const std::vector<std::string>& argv, int limitMs)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        pollfd ready{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got > 0) text.append(buffer, static_cast<size_t>(got));
        ended = got == 0;
    }
    close(out[0]);
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    text.erase(text.find_last_not_of(" \n") + 1);
    return text;
}

/// False when the desktop plainly has no program for the file's type
/// (xdg-mime names its type but no program for it); true when it has one or
/// cannot tell, so that xdg-open may still try.
bool DesktopOpensTypeOf(const std::string& path)
{
    const auto mime = FindOnPath("xdg-mime");
    if (!mime) return true;
    constexpr int kLimitMs = 3000;
    const auto type = OutputOf({*mime, "query", "filetype", path}, kLimitMs);
    if (!type || type->empty()) return true;
    const auto program = OutputOf({*mime, "query", "default", *type}, kLimitMs);
    return !program || !program->empty();
}

}  // namespace

std::optional<std::string> FindOnPath(const std::string& program)
{
    const auto path = platform::GetEnv("PATH");
    if (!path) return std::nullopt;
    size_t start = 0;
    while (start <= path->size()) {
        const size_t end = std::min(path->find(':', start), path->size());
        const std::string folder = path->substr(start, end - start);
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool OpenInDesktopViewer(const std::string& path)
{
    const auto opener = FindOnPath("xdg-open");
    if (!opener || !DesktopOpensTypeOf(path)) return false;
    // The path is one argument of its own: no shell sees it.
    const char* argv[] = {opener->c_str(), path.c_str(), nullptr};
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // A grandchild runs the viewer, so that nothing waits for it and no
        // process is left for the host to collect.
        setsid();
        if (fork() == 0) {
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            execv(argv[0], const_cast<char* const*>(argv));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace host
