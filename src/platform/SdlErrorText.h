// SDL's last error as one line, for a message or a report.
#pragma once

#include <string>

namespace platform {

/// SDL_GetError() with its line ends made spaces; `what` when SDL says
/// nothing.
std::string SdlErrorText(const char* what);

}  // namespace platform
