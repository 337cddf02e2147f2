// The host program run as a child process: its standard output read line by
// line through a pipe, its resident memory read from /proc while it runs.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace soak {

class HostChild {
public:
    /// Starts `argv[0]` with `argv`, adding `env` ("NAME=value") to the
    /// environment; its standard error goes to `stderrPath`.
    HostChild(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& stderrPath);
    ~HostChild();
    HostChild(const HostChild&) = delete;
    HostChild& operator=(const HostChild&) = delete;

    bool Started() const { return pid_ > 0; }
    /// The next line of output; nothing at its end.
    std::optional<std::string> ReadLine();
    /// VmRSS of the child in kB; -1 when it cannot be read.
    long ResidentKb() const;
    /// Waits for the end: the exit status, or 128 + the signal that ended it.
    int Wait();

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
};

}  // namespace soak
