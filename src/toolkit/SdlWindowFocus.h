// Giving the keyboard to a window. Under a window manager raising a window
// is enough; on an X server without one (a kiosk station) nothing gives the
// focus back when a window in front closes, and the keyboard would be dead.
#pragma once

struct SDL_Window;

namespace tk {

/// Raises the window and gives it the input focus (nothing for null).
void GiveInputFocus(SDL_Window* window);

}  // namespace tk
