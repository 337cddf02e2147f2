// Date-time values as the module counts them: days since 30 December 1899,
// the fraction being the time of day. Encoding, decoding and formatting.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

using TDateTime = double;

constexpr double MsPerDay = 86400000.0;
constexpr double SecondsPerDay = 86400.0;

/// True for a real calendar day of years 1..9999.
bool IsValidDate(int year, int month, int day);
bool IsLeapYear(int year);
/// Days of the month (0 for a month outside 1..12).
int DaysInMonth(int year, int month);

/// The value of midnight at the start of the given day (year 1..9999);
/// 0 (30 December 1899) when the day is not a valid date.
TDateTime EncodeDate(int year, int month, int day);
/// The fraction of a day for the given time of day. The parts are not
/// checked: they simply add up (25 hours are one day and one hour).
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);

struct DateParts {
    int year = 0, month = 0, day = 0;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

/// Year, month and day of the value (rounded to the nearest millisecond
/// first, so that it agrees with DecodeTime). Negative values count days
/// backwards: -1.25 is 29 December 1899, 06:00.
DateParts DecodeDate(TDateTime value);
/// Hours, minutes, seconds and milliseconds of the time-of-day fraction
/// (rounded to the nearest millisecond, as the toolkit does).
TimeParts DecodeTime(TDateTime value);

/// Day of the week, 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);

}  // namespace platform
