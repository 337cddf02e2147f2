// File modes for the tests of private files: a umask for one test, and the
// permission bits of a path.
#pragma once

#include <sys/stat.h>

#include <string>

namespace testsupport {

/// Sets the process's umask for one test and puts the one before back after it.
class UmaskFor {
public:
    explicit UmaskFor(mode_t mask) : before_(::umask(mask)) {}
    ~UmaskFor() { ::umask(before_); }
    UmaskFor(const UmaskFor&) = delete;
    UmaskFor& operator=(const UmaskFor&) = delete;

private:
    mode_t before_;
};

/// The permission bits of the path (a link is followed); -1 when it is not there.
inline int ModeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

}  // namespace testsupport
