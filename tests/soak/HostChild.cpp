// Running the host with a pipe on its output.
#include "HostChild.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace soak {

// Starts a program with its standard output on a pipe and its standard error in a file, then lets
// the owner read lines, ask for its memory use and collect its exit code. The child gets the
// parent's environment plus the given NAME=VALUE entries, split at the first equals sign. The
// parent closes its copy of the write end, without which reading would never reach the end of the
// output.
HostChild::HostChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     const std::string& stderrPath)
{
    int fds[2];
    if (argv.empty() || pipe(fds) != 0) {
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        const int err = open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) {
            dup2(err, STDERR_FILENO);
            close(err);
        }
        for (const std::string& e : env) {
            const size_t eq = e.find('=');
            setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only when execv fails; 127 is also the shell's code for a command that cannot be
        // found.
        _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        return;
    }
    out_ = fdopen(fds[0], "r");
}

HostChild::~HostChild()
{
    if (out_ != nullptr) fclose(out_);
    // Killing and then waiting leaves no running child and no zombie.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<std::string> HostChild::ReadLine()
{
    if (out_ == nullptr) return std::nullopt;
    std::string line;
    int c;
    while ((c = fgetc(out_)) != EOF) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    // A last line without a newline is still returned. An empty line comes back as an empty
    // string, so only nullopt means the end.
    if (line.empty()) return std::nullopt;
    return line;
}

long HostChild::ResidentKb() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

int HostChild::Wait()
{
    if (pid_ <= 0) return -1;
    int status = 0;
    const pid_t pid = pid_;
    // Cleared before waiting, so the destructor cannot signal a process number that has been
    // reaped and perhaps reused.
    pid_ = -1;
    if (waitpid(pid, &status, 0) != pid) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Follows the shell's convention: a child ended by SIGKILL, signal 9, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace soak
