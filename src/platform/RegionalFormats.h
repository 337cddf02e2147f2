// The system's regional settings as the toolkit's formatting uses them: short
// date and long time formats (in the toolkit's format letters) and the number
// separators, read from the C library's locale.
#pragma once

#include <string>

namespace platform {

struct RegionalFormats {
    std::string shortDateFormat = "M/d/yy";  // e.g. "dd.MM.yyyy" under pl_PL
    char dateSeparator = '/';
    std::string longTimeFormat = "hh:nn:ss";  // toolkit letters: h, n (minutes), s, z, am/pm
    char timeSeparator = ':';
    char decimalSeparator = '.';
    char thousandSeparator = ',';

    /// Reads the formats of the current LC_TIME / LC_NUMERIC locale
    /// (nl_langinfo D_FMT and T_FMT translated to the toolkit's letters).
    static RegionalFormats FromLocale();
};

}  // namespace platform
