// The cache folder of X11's compose table.
#include "toolkit/ComposeCache.h"

#include <filesystem>
#include <system_error>

#include "platform/Environment.h"

namespace tk {

// Points libX11's compose cache at a folder it creates if needed, giving up with false at the
// first failing step and setting the environment variable last.
bool UseComposeCache(const std::string& folder)
{
    if (platform::GetEnv("XCOMPOSECACHE")) {
        return true;  // the user's own choice
    }
    if (folder.empty()) {
        return false;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        return false;
    }
    // Replacing the mode also strips group and other access from a folder that already existed.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) {
        return false;
    }
    return platform::SetEnv("XCOMPOSECACHE", folder);
}

}  // namespace tk
