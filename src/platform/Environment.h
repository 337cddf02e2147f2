// The process environment and the running program's own path.
#pragma once

#include <optional>
#include <string>

namespace platform {

/// The value of an environment variable, or nothing when it is not set.
std::optional<std::string> GetEnv(const std::string& name);
/// Sets an environment variable for this process.
bool SetEnv(const std::string& name, const std::string& value);
/// Full path of the running executable (/proc/self/exe).
std::string ExecutablePath();
/// The folder part of a path, without the final separator.
std::string FolderOf(const std::string& path);

}  // namespace platform
