// Telling a bare X server from one with a window manager.
#include "toolkit/SdlWindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace tk {

bool WithoutWindowManager(SDL_Window* window)
{
    if (window == nullptr) {
        return false;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    XWindowAttributes root{};
    if (XGetWindowAttributes(display, DefaultRootWindow(display), &root) == 0) {
        return false;
    }
    // A window manager is the one client that redirects the root's children.
    return (root.all_event_masks & SubstructureRedirectMask) == 0;
}

}  // namespace tk
