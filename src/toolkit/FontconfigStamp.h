// What fontconfig's answers depend on, taken so that a later run can tell
// whether fontconfig would still answer the same: the files and folders it
// read its configuration from, the font folders it scanned, the places where
// a user's own configuration and fonts would appear, and the environment it
// reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tk {

/// A file or folder as stat(2) sees it (a link followed).
struct PathState {
    std::string path;
    bool exists = false;
    int64_t mtimeNs = 0;  // 0 when missing
    int64_t size = 0;     // 0 when missing

    /// The state of `path` now.
    static PathState Of(const std::string& path);
    bool StillTrue() const { return *this == Of(path); }
    bool operator==(const PathState&) const = default;
};

/// An environment variable: its value, or nothing when it is not set.
struct EnvironmentValue {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const EnvironmentValue&) const = default;
};

struct FontconfigStamp {
    std::vector<EnvironmentValue> environment;  // the variables of EnvironmentNow, in its order
    std::vector<PathState> paths;

    /// The variables that change fontconfig's configuration or its matching
    /// (the configuration's files and folders, the user's home and XDG
    /// folders, the languages), as they are now.
    static std::vector<EnvironmentValue> EnvironmentNow();

    /// The user's own configuration files and font folders where fontconfig
    /// looks for them, whether they exist or not, from the environment now.
    static std::vector<std::string> UserLocations();

    /// The stamp now, of `loadedPaths` (what fontconfig read and scanned) and
    /// of the user's locations, each path once.
    static FontconfigStamp Take(const std::vector<std::string>& loadedPaths);

    /// True when the environment is the same and every path is as it was.
    /// A stamp that lacks one of the user's locations never holds.
    bool StillTrue() const;

    bool operator==(const FontconfigStamp&) const = default;
};

}  // namespace tk
