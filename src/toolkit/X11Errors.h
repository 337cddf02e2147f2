// X11 errors that do not end the program. Xlib's own handler prints an
// error and exits the process; SDL can send a request to a window it has
// just destroyed (waking the event loop while a form closes), and a
// program in front of a patient must not end over such a stale request.
#pragma once

struct SDL_Window;

namespace tk {

/// On the X11 video driver, has every X protocol error reported on stderr
/// and the program go on.
void ReportX11ErrorsAndGoOn();

/// The X display that SDL draws `window` on, or null off the X11 driver.
void* X11DisplayOf(SDL_Window* window);

/// Waits until the X server has answered every request sent on `display`
/// (may be null: nothing to do), so that their errors reach the handler
/// above. SDL's quit puts Xlib's own handler back before it closes the
/// display, and an error still under way would then end the program.
void SyncX11(void* display);

}  // namespace tk
