// A signal to a process and every process below it (found through /proc),
// to hang a server with all its workers at once (SIGSTOP) and let it go on
// (SIGCONT), as a host that hangs does.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hosttest {

/// The processes whose parent is `parent`.
inline std::vector<pid_t> ChildrenOf(pid_t parent)
{
    std::vector<pid_t> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (comm) state ppid ...: the command may hold blanks and parentheses.
        const size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        long ppid = 0;
        std::istringstream rest(line.substr(close + 1));
        rest >> state >> ppid;
        if (ppid == parent) out.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return out;
}

/// Sends `signal` to `root` first, then to everything below it. False when
/// `root` is not there.
inline bool SignalTree(pid_t root, int signal)
{
    if (root <= 0 || ::kill(root, signal) != 0) return false;
    std::vector<pid_t> todo = ChildrenOf(root);
    while (!todo.empty()) {
        const pid_t pid = todo.back();
        todo.pop_back();
        ::kill(pid, signal);
        for (pid_t child : ChildrenOf(pid)) todo.push_back(child);
    }
    return true;
}

/// The postmaster of the server whose data folder is `dataDir` (the first
/// line of its postmaster.pid); 0 when it does not run.
inline pid_t PostmasterOf(const std::string& dataDir)
{
    std::ifstream in(dataDir + "/postmaster.pid");
    long pid = 0;
    in >> pid;
    return static_cast<pid_t>(pid);
}

}  // namespace hosttest
