// Whether a window manager runs on the display. Without one (a kiosk
// station's bare X server) nobody gives a new window the keyboard: a system
// message box then stays without it, and the toolkit draws its own.
#pragma once

namespace tk {

/// True on SDL's X11 video driver when no window manager runs on its
/// display (no client watches the root window's children); false elsewhere.
bool WithoutWindowManager();

}  // namespace tk
