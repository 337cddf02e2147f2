// The process environment and the running program's own path.
#include "platform/Environment.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

// Wraps the process environment and the path of the running program, reporting failure through the
// return value: nothing, false or an empty string. FolderOf works on the text alone and does not
// look at the disk.
std::optional<std::string> GetEnv(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

bool SetEnv(const std::string& name, const std::string& value)
{
    if (name.empty() || name.find('=') != std::string::npos) {
        return false;
    }
    return setenv(name.c_str(), value.c_str(), 1) == 0;
}

std::string ExecutablePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            return {};
        }
        // readlink cuts a long path without an error and adds no final zero, so a full buffer
        // counts as cut: 256 bytes read into 256 means another try with 512.
        if (static_cast<size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<size_t>(n));
        }
        // The link may have been cut short: try again with more room.
        buffer.resize(buffer.size() * 2);
    }
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    // Cutting at the slash would leave nothing for "/app".
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

}  // namespace platform
