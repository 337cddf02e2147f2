// Places of the file chooser, from the environment, user-dirs.dirs and the
// media folders.
#include "toolkit/ChooserPlaces.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/Environment.h"
#include "platform/Files.h"
#include "toolkit/FolderListing.h"

namespace tk {

namespace {

// The value of XDG_<key>_DIR in user-dirs.dirs ("$HOME/Obrazy" or an
// absolute path); none when unset, or set to the home folder itself (the
// desktop's way of turning a folder off).
std::optional<std::string> UserDir(const PlaceEnvironment& env, const std::string& key)
{
    std::ifstream in(env.configHome + "/user-dirs.dirs");
    const std::string prefix = "XDG_" + key + "_DIR=\"";
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            value = env.home + value.substr(5);
        }
        const auto trimmed = [](std::string path) {
            while (path.size() > 1 && path.back() == '/') {
                path.pop_back();
            }
            return path;
        };
        if (value.empty() || value[0] != '/' || trimmed(value) == trimmed(env.home)) {
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

// The user-dirs folder, else the first of the usual names that exists.
std::optional<std::string> KnownFolder(const PlaceEnvironment& env, const std::string& key,
                                       const std::vector<std::string>& usualNames)
{
    if (auto dir = UserDir(env, key); dir && platform::FolderExists(*dir)) {
        return dir;
    }
    for (const std::string& name : usualNames) {
        const std::string path = PathInFolder(env.home, name);
        if (platform::FolderExists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

// Escapes "&" so that a name shows as it is on a button.
std::string Literal(const std::string& text)
{
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '&') {
            out += '&';
        }
    }
    return out;
}

// Sub-folders of a media folder that are mount points (on another device
// than the folder holding them): an unplugged medium leaves an empty folder.
std::vector<std::string> MountedMedia(const std::string& folder)
{
    std::vector<std::string> media;
    struct stat parent {};
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir || ::stat(folder.c_str(), &parent) != 0) {
        return media;
    }
    while (const dirent* d = ::readdir(dir.get())) {
        if (d->d_name[0] == '.') {
            continue;
        }
        const std::string path = PathInFolder(folder, d->d_name);
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev != parent.st_dev) {
            media.push_back(path);
        }
    }
    std::sort(media.begin(), media.end());
    return media;
}

}  // namespace

PlaceEnvironment CurrentPlaceEnvironment()
{
    PlaceEnvironment env;
    const passwd* pw = ::getpwuid(::geteuid());
    env.home = platform::GetEnv("HOME").value_or("");
    if (env.home.empty() && pw != nullptr) {
        env.home = pw->pw_dir;
    }
    if (env.home.empty()) {
        env.home = "/";
    }
    env.user = platform::GetEnv("USER").value_or("");
    if (env.user.empty() && pw != nullptr) {
        env.user = pw->pw_name;
    }
    env.configHome = platform::GetEnv("XDG_CONFIG_HOME").value_or("");
    if (env.configHome.empty()) {
        env.configHome = PathInFolder(env.home, ".config");
    }
    return env;
}

std::vector<ChooserPlace> FindPlaces(const PlaceEnvironment& env)
{
    std::vector<ChooserPlace> places;
    if (platform::FolderExists(env.home)) {
        places.push_back({"Folder &domowy", env.home});
    }
    if (auto pictures = KnownFolder(env, "PICTURES", {"Obrazy", "Pictures"})) {
        places.push_back({"O&brazy", *pictures});
    }
    if (auto downloads = KnownFolder(env, "DOWNLOAD", {"Pobrane", "Downloads"})) {
        places.push_back({"&Pobrane", *downloads});
    }
    if (!env.user.empty()) {
        for (const std::string& root : env.mediaRoots) {
            for (const std::string& medium : MountedMedia(PathInFolder(root, env.user))) {
                places.push_back({Literal(LastPathPart(medium)), medium});
            }
        }
    }
    return places;
}

}  // namespace tk
