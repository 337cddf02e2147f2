// X11 errors that do not end the program. Xlib's own handler prints an
// error and exits the process; SDL can send a request to a window it has
// just destroyed (waking the event loop while a form closes), and a
// program in front of a patient must not end over such a stale request.
#pragma once

namespace tk {

/// On the X11 video driver, has every X protocol error reported on stderr
/// and the program go on.
void ReportX11ErrorsAndGoOn();

}  // namespace tk
