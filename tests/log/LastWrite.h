// Test helper: sets a file's last-write time to a local date-time value.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include "platform/DateTime.h"

namespace testsupport {

inline bool SetLastWrite(const std::string& path, platform::TDateTime value)
{
    const platform::DateParts d = platform::DecodeDate(value);
    const platform::TimeParts t = platform::DecodeTime(value);
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    const timespec stamp{std::mktime(&tm), 0};
    const timespec times[2] = {stamp, stamp};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace testsupport
