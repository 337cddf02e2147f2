// The places the file chooser offers to jump to: the home folder, the
// pictures and downloads folders (as the desktop's user-dirs name them), and
// removable media mounted for the user.
#pragma once

#include <string>
#include <vector>

namespace tk {

struct ChooserPlace {
    std::string caption;  // UTF-8, with "&" before the Alt letter where it has one
    std::string path;
};

/// Where the places are looked for.
struct PlaceEnvironment {
    std::string home;
    std::string user;
    std::string configHome;  // the folder of user-dirs.dirs
    std::vector<std::string> mediaRoots{"/media", "/run/media"};
};

/// The environment of this process ($HOME, $USER, $XDG_CONFIG_HOME, falling
/// back on the password database and ~/.config).
PlaceEnvironment CurrentPlaceEnvironment();

/// The places that exist, in the order shown.
std::vector<ChooserPlace> FindPlaces(const PlaceEnvironment& env);

}  // namespace tk
