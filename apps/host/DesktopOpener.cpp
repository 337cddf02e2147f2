// Starting xdg-open.
#include "DesktopOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "platform/Environment.h"

namespace host {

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
    if (!opener) return false;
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
