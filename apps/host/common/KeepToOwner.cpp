// Tightening one file or folder, with a note of it.
#include "common/KeepToOwner.h"

#include <cstdio>
#include <ostream>

#include "platform/Files.h"

namespace host {

namespace {

std::string Octal(unsigned mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode);
    return text;
}

}  // namespace

bool KeepToOwner(const std::string& path, std::ostream& log)
{
    const auto was = platform::TightenToOwner(path);
    if (!was) return false;
    log << "tarnilo-host: " << path << " was open to other users (mode " << Octal(*was)
        << "); now only its owner may use it (mode " << Octal(*was & ~077u) << ")\n";
    return true;
}

}  // namespace host
