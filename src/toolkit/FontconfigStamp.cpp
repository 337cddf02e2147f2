// Taking and checking a stamp of fontconfig's inputs: a few dozen stat(2)
// calls and getenv, no fontconfig.
#include "toolkit/FontconfigStamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/Environment.h"

namespace tk {

namespace {

// Stamps compare these values position by position, so adding, removing or reordering a name makes
// a stamp taken with the earlier list fail StillTrue.
constexpr std::array kEnvironmentNames = {
    "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME",
    "XDG_CONFIG_HOME", "XDG_DATA_HOME",   "XDG_CACHE_HOME",     "LANG",
    "LC_ALL",          "LC_CTYPE",        "LANGUAGE",           "FC_LANG",
};

/// An XDG base folder as fontconfig takes it: the variable when set, else
/// the folder under the home.
std::optional<std::string> XdgFolder(const char* variable, const char* underHome)
{
    // A variable set to an empty text counts as unset here, so the folder under the home is used
    // instead.
    if (auto value = platform::GetEnv(variable); value && !value->empty()) return value;
    if (auto home = platform::GetEnv("HOME"); home && !home->empty()) return *home + underHome;
    return std::nullopt;
}

}  // namespace

PathState PathState::Of(const std::string& path)
{
    PathState state;
    state.path = path;
    struct stat st {};
    // Whatever makes stat fail, the state stays "missing" with zeros. A place that is still
    // missing therefore compares equal, and one that appears later does not.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return state;
    state.exists = true;
    // The cast widens the seconds before the multiplication: 2 s and 5 ns give 2000000005.
    state.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    state.size = static_cast<int64_t>(st.st_size);
    return state;
}

std::vector<EnvironmentValue> FontconfigStamp::EnvironmentNow()
{
    std::vector<EnvironmentValue> values;
    for (const char* name : kEnvironmentNames) values.push_back({name, platform::GetEnv(name)});
    return values;
}

std::vector<std::string> FontconfigStamp::UserLocations()
{
    std::vector<std::string> locations;
    if (auto config = XdgFolder("XDG_CONFIG_HOME", "/.config")) locations.push_back(*config + "/fontconfig");
    if (auto data = XdgFolder("XDG_DATA_HOME", "/.local/share")) locations.push_back(*data + "/fonts");
    if (auto home = platform::GetEnv("HOME"); home && !home->empty()) {
        for (const char* name : {"/.fonts.conf", "/.fonts.conf.d", "/.fonts"}) locations.push_back(*home + name);
    }
    return locations;
}

FontconfigStamp FontconfigStamp::Take(const std::vector<std::string>& loadedPaths)
{
    FontconfigStamp stamp;
    stamp.environment = EnvironmentNow();
    std::vector<std::string> paths = loadedPaths;
    const std::vector<std::string> user = UserLocations();
    paths.insert(paths.end(), user.begin(), user.end());
    std::set<std::string> seen;
    for (const std::string& path : paths) {
        // The set only filters duplicates; the vector keeps the order of first appearance, loaded
        // paths before the user's locations.
        if (seen.insert(path).second) stamp.paths.push_back(PathState::Of(path));
    }
    return stamp;
}

bool FontconfigStamp::StillTrue() const
{
    // The environment goes first because it costs no stat and because UserLocations is derived
    // from it. A default-constructed stamp fails here, its list being empty while EnvironmentNow
    // has an entry per name.
    if (environment != EnvironmentNow()) return false;
    for (const std::string& location : UserLocations()) {
        // The final check looks only at recorded paths, so a location that was never recorded
        // could gain fonts unnoticed.
        if (std::none_of(paths.begin(), paths.end(), [&](const PathState& p) { return p.path == location; }))
            return false;
    }
    return std::all_of(paths.begin(), paths.end(), [](const PathState& p) { return p.StillTrue(); });
}

}  // namespace tk
