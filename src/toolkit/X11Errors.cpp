// Reporting X11 errors instead of exiting.
#include "toolkit/X11Errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace tk {

namespace {

// Keeps the program running through X protocol errors: the handler, installed only when SDL's
// current video driver is x11, prints the error and returns. SDL reports no driver before its
// video part is initialised, so installing earlier does nothing. X11DisplayOf supplies the pointer
// SyncX11 takes, null included.
int ReportError(Display* display, XErrorEvent* error)
{
    char text[128] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X11 error, ignored: %s (request %d, resource 0x%lx)\n", text,
                 static_cast<int>(error->request_code), static_cast<unsigned long>(error->resourceid));
    return 0;
}

}  // namespace

void ReportX11ErrorsAndGoOn()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
        XSetErrorHandler(ReportError);
    }
}

void* X11DisplayOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL checks this version to know the struct's layout, so it must be filled in before the
    // query.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    return info.info.x11.display;
}

void SyncX11(void* display)
{
    // False leaves the events already queued in place.
    if (display != nullptr) XSync(static_cast<Display*>(display), False);
}

}  // namespace tk
