// Preparing the application-data folder for the module's log.
#include "AppDataFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/Environment.h"

namespace host {

std::string XdgDataHome()
{
    const auto xdg = platform::GetEnv("XDG_DATA_HOME");
    if (xdg && !xdg->empty() && (*xdg)[0] == '/') {
        return *xdg;
    }
    const auto home = platform::GetEnv("HOME");
    if (home && !home->empty()) {
        return *home + "/.local/share";
    }
    return {};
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
