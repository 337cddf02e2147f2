// Where the module writes its logs: the "APPDATA" folder it reads. On Linux it
// is the XDG data folder, prepared as the package's installer would.
#pragma once

#include <string>

namespace host {

/// The XDG data folder: $XDG_DATA_HOME when set to an absolute path, else
/// $HOME/.local/share (empty when neither is known).
std::string XdgDataHome();

/// The XDG cache folder: $XDG_CACHE_HOME when set to an absolute path, else
/// $HOME/.cache (empty when neither is known).
std::string XdgCacheHome();

/// The host's own folder in the XDG cache folder ("tarnilo" in it; empty
/// when that is not known): the composed own material and the fonts' answers.
std::string HostCacheFolder();

/// When "APPDATA" is not set, sets it for this process to the XDG data folder
/// and creates "Velmor/Tarnilo" under it (or tightens it) for its owner
/// only. Returns the folder in use.
std::string EnsureAppData();

}  // namespace host
