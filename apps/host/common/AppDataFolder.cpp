// Preparing the application-data folder for the module's log.
#include "common/AppDataFolder.h"

#include <iostream>

#include "common/KeepToOwner.h"
#include "platform/Environment.h"
#include "platform/Files.h"

namespace host {

namespace {

/// $VARIABLE when it is an absolute path, else `underHome` in $HOME.
std::string XdgFolder(const char* variable, const char* underHome)
{
    const auto xdg = platform::GetEnv(variable);
    if (xdg && !xdg->empty() && (*xdg)[0] == '/') {
        return *xdg;
    }
    const auto home = platform::GetEnv("HOME");
    if (home && !home->empty()) {
        return *home + underHome;
    }
    return {};
}

}  // namespace

std::string XdgDataHome()
{
    return XdgFolder("XDG_DATA_HOME", "/.local/share");
}

std::string XdgCacheHome()
{
    return XdgFolder("XDG_CACHE_HOME", "/.cache");
}

std::string HostCacheFolder()
{
    const std::string cache = XdgCacheHome();
    return cache.empty() ? cache : platform::JoinPath(cache, "tarnilo");
}

std::string EnsureAppData()
{
    const auto appData = platform::GetEnv("APPDATA");
    if (appData && !appData->empty()) {
        return *appData;
    }
    const std::string base = XdgDataHome();
    if (base.empty()) {
        return {};
    }
    platform::SetEnv("APPDATA", base);
    // The training log goes below it: only its owner may use it.
    const std::string folder = platform::JoinPath(platform::JoinPath(base, "Velmor"), "Tarnilo");
    platform::CreatePrivateFolders(folder);
    KeepToOwner(folder, std::cerr);
    return base;
}

}  // namespace host
