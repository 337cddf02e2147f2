// Giving the keyboard to a window.
#include "toolkit/SdlWindowFocus.h"

#include <SDL.h>

namespace tk {

void GiveInputFocus(SDL_Window* window)
{
    if (window == nullptr) {
        return;
    }
    SDL_RaiseWindow(window);
    // Where the system has no such call (Wayland), raising is all there is.
    SDL_SetWindowInputFocus(window);
}

}  // namespace tk
