// Preparing the application-data folder for the module's log.
#include "AppDataFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/Environment.h"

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
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(base) / "Velmor" / "Tarnilo", ec);
    return base;
}

}  // namespace host
