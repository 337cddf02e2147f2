// The system's regional settings as the toolkit's formatting uses them: short
// date and long time formats (in the toolkit's format letters) and the number
// separators, read from the C library's locale.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

struct RegionalFormats {
    std::string shortDateFormat = "M/d/yy";  // e.g. "dd.MM.yyyy" under pl_PL
    char dateSeparator = '/';
    std::string longTimeFormat = "hh:nn:ss";  // toolkit letters: h, n (minutes), s, z, am/pm
    std::string shortTimeFormat = "hh:nn";    // the long time without seconds
    char timeSeparator = ':';
    char decimalSeparator = '.';
    char thousandSeparator = ',';
    // Names for "mmm", "mmmm", "ddd", "dddd" and "ampm" (CP1250 bytes);
    // the days start with Sunday.
    std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> longMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 7> shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> longDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
    std::string timeAmString = "AM";
    std::string timePmString = "PM";

    /// Reads the formats of the current LC_TIME / LC_NUMERIC locale
    /// (nl_langinfo D_FMT and T_FMT translated to the toolkit's letters).
    /// Under the C locale: "mm/dd/yy" and "hh:nn:ss".
    static RegionalFormats FromLocale();
    /// Reads the formats of the locale that the environment names (LC_ALL,
    /// LC_TIME, LC_NUMERIC, LANG) without changing the process's locale, so
    /// that number conversions elsewhere keep the C rules.
    static RegionalFormats FromUserLocale();

    /// Translates a strftime format (%d %m %Y %H %M %S ...) to the toolkit's
    /// letters: "%d.%m.%Y" gives "dd.mm.yyyy". Literal letters are quoted so
    /// that they are not read as format letters.
    static std::string FromStrftime(std::string_view format);
};

}  // namespace platform
