// Opening a file in the desktop's own viewer with xdg-open, when the
// system has it; the viewer runs on its own, detached from the host.
#pragma once

#include <optional>
#include <string>

namespace host {

/// The full path of a program found on $PATH.
std::optional<std::string> FindOnPath(const std::string& program);
/// Starts `xdg-open PATH` without waiting for the viewer; false when
/// xdg-open is missing, when the desktop has no program for the file's type
/// (as xdg-mime tells), or when it could not be started.
bool OpenInDesktopViewer(const std::string& path);

}  // namespace host
