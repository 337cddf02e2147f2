// The therapist's window.
#include <iostream>

#include "HostMain.h"

namespace host {

int RunWindow(const HostOptions&)
{
    std::cerr << "tarnilo-host: the window is not built yet; use --headless --script FILE\n";
    return 1;
}

}  // namespace host
