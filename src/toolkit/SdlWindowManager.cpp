// Telling a bare X server from one with a window manager.
#include "toolkit/SdlWindowManager.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstring>

namespace tk {

bool WithoutWindowManager()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) {
        return false;
    }
    // A connection of its own: asked before a box, also before any window.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XWindowAttributes root{};
    const bool read = XGetWindowAttributes(display, DefaultRootWindow(display), &root) != 0;
    XCloseDisplay(display);
    // A window manager is the one client that redirects the root's children.
    return read && (root.all_event_masks & SubstructureRedirectMask) == 0;
}

}  // namespace tk
