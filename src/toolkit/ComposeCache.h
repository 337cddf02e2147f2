// X11's table of compose sequences (dead keys and the Compose key, with which
// some keyboards write the Polish letters) is read from the locale's Compose
// file and parsed whenever a program opens its input method, as SDL does when
// its video starts: about 16 ms of every start for the UTF-8 table. libX11
// keeps the parsed table in a cache folder when one is there (XCOMPOSECACHE,
// else ~/.compose-cache), checks it against the Compose file and maps it at
// the next start. It never uses such a folder for root.
#pragma once

#include <string>

namespace tk {

/// Unless XCOMPOSECACHE is set already, makes `folder` (the user's alone:
/// libX11 takes no folder that others may write into) and names it in
/// XCOMPOSECACHE for this process. Call it before the display is opened and
/// before other threads start, as it changes the environment. False when the
/// folder could not be made; nothing is changed then.
bool UseComposeCache(const std::string& folder);

}  // namespace tk
