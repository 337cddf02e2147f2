// Text forms of date-time values and numbers, as the toolkit's FormatDateTime,
// FloatToStr and FormatFloat give them.
#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/RegionalFormats.h"

namespace platform {

/// Formats a date-time value with the toolkit's format letters:
/// d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm ampm,
/// "c" (short date + long time), "ddddd" (short date), "tt" (long time),
/// "/" and ":" (the regional separators), quoted literals '...' and "...".
/// "m" directly after "h"/"hh" means minutes, as in the toolkit.
std::string FormatDateTime(std::string_view format, TDateTime value, const RegionalFormats& formats);

/// Short date of the value in the regional format (DateToStr).
std::string DateToStr(TDateTime value, const RegionalFormats& formats);
/// Long time of the value in the regional format (TimeToStr).
std::string TimeToStr(TDateTime value, const RegionalFormats& formats);

/// The shortest decimal text that reads back as the value, with up to 15
/// significant digits and no exponent for ordinary magnitudes: 99.0 -> "99",
/// 0.5 -> "0.5" (the regional decimal separator).
std::string FloatToStr(double value, const RegionalFormats& formats);

/// Formats a number with a picture such as "#,##0.00", "0.00" or "0":
/// rounding half away from zero, thousands grouping when the picture has ",".
std::string FormatFloat(std::string_view picture, double value, const RegionalFormats& formats);

}  // namespace platform
