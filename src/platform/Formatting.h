// Text forms of date-time values and numbers, as the toolkit's FormatDateTime,
// FloatToStr and FormatFloat give them.
#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/RegionalFormats.h"

namespace platform {

/// Formats a date-time value with the toolkit's format letters (case does
/// not matter): d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz,
/// am/pm a/p (written in the case of the format) and ampm (the regional
/// texts), "c" (short date + long time; the time is left out at midnight
/// exactly), "ddddd" (short date), "t" (short time), "tt" (long time),
/// "/" and ":" (the regional separators), quoted literals '...' and "...".
/// Any h or hh makes the hours 12-hour when the format has an am/pm letter.
/// "m" after "h"/"hh" (separators and literals between allowed) means
/// minutes, as in the toolkit. Names come from the regional formats.
std::string FormatDateTime(std::string_view format, TDateTime value, const RegionalFormats& formats);

/// Short date of the value in the regional format (DateToStr).
std::string DateToStr(TDateTime value, const RegionalFormats& formats);
/// Long time of the value in the regional format (TimeToStr).
std::string TimeToStr(TDateTime value, const RegionalFormats& formats);

/// The shortest decimal text of the value rounded to 15 significant digits:
/// 99.0 -> "99", 0.5 -> "0.5" (the regional decimal separator), 0.1 + 0.2 ->
/// "0.3". Plain notation from 0.00001 to below 1e15, otherwise "1E15" or
/// "1.5E-7"; "NAN", "INF" and "-INF" for the special values.
std::string FloatToStr(double value, const RegionalFormats& formats);

/// Formats a number with a picture such as "#,##0.00", "0.00" or "0":
/// "0" a digit always written, "#" a digit written when needed, the first
/// "." the decimal point, "," anywhere thousands grouping, quoted or other
/// characters literal. Up to three sections "positive;negative;zero". The
/// value is taken to 15 significant digits and rounded half away from zero;
/// a value that rounds to zero has no minus sign. An empty picture gives
/// FloatToStr.
std::string FormatFloat(std::string_view picture, double value, const RegionalFormats& formats);

}  // namespace platform
