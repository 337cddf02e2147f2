// Whether a window manager runs on the window's display. Without one (a
// kiosk station's bare X server) nobody gives a new window the keyboard:
// a system message box then stays without it, and the toolkit draws its own.
#pragma once

struct SDL_Window;

namespace tk {

/// True on an X display where no window manager runs (no client watches the
/// root window's children); false elsewhere, and for null.
bool WithoutWindowManager(SDL_Window* window);

}  // namespace tk
