// Peak memory of a piece of work, from /proc/self/status of a forked child.
#include "support/PeakMemory.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace testsupport {

namespace {

/// A value of /proc/self/status in kB ("VmRSS:", "VmHWM:"), -1 when absent.
long StatusKb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

}  // namespace

int PeakMbOf(const std::function<void()>& work)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Free heap left resident by earlier work would be reused unseen:
        // it goes back to the system first, so the work's pages all count;
        // and the peak starts from here, not from the parent's peak.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = StatusKb("VmRSS:");
        work();
        const long peak = StatusKb("VmHWM:");
        _exit(before < 0 || peak < 0 ? 255 : static_cast<int>(std::min<long>(250, (peak - before) / 1024)));
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
