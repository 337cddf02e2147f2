// Date-time values: days since 30 December 1899 with the time of day as the
// fraction. Calendar arithmetic on the proleptic Gregorian calendar.
#include "platform/DateTime.h"

#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Days from 1 January 1970 to the given civil date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

DateParts CivilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return DateParts{static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

// 30 December 1899 counted from 1 January 1970.
constexpr int64_t EpochOffset = -25569;
// Values are kept inside years 1..9999 (with a day of margin) so that the
// conversion to milliseconds cannot overflow.
constexpr double MinValue = -693594.0 - 1.0;
constexpr double MaxValue = 2958466.0 + 1.0;

struct Split {
    int64_t day;      // whole days, truncated toward zero
    int64_t msOfDay;  // 0 .. 86399999
};

// Rounds the value to the nearest millisecond first, so that 23:59:59.9996
// decodes as the following midnight and date and time always agree. Negative
// values count the day backwards but the time of day forwards (-1.25 is
// 29 December 1899, 06:00).
Split SplitValue(TDateTime value)
{
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    if (value < MinValue) {
        value = MinValue;
    } else if (value > MaxValue) {
        value = MaxValue;
    }
    const auto ms = static_cast<int64_t>(std::llround(value * MsPerDay));
    const auto perDay = static_cast<int64_t>(MsPerDay);
    return Split{ms / perDay, std::llabs(ms % perDay)};
}

}  // namespace

bool IsValidDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    return day <= DaysInMonth(year, month);
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day)) {
        return 0.0;
    }
    return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                               EpochOffset);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    const double ms = ((static_cast<double>(hour) * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
    return ms / MsPerDay;
}

DateParts DecodeDate(TDateTime value)
{
    return CivilFromDays(SplitValue(value).day + EpochOffset);
}

TimeParts DecodeTime(TDateTime value)
{
    auto ms = SplitValue(value).msOfDay;
    TimeParts t;
    t.millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    t.second = static_cast<int>(ms % 60);
    ms /= 60;
    t.minute = static_cast<int>(ms % 60);
    t.hour = static_cast<int>(ms / 60);
    return t;
}

int DayOfWeek(TDateTime value)
{
    // Day 0 was a Saturday.
    const int64_t day = SplitValue(value).day;
    return static_cast<int>(((day - 1) % 7 + 7) % 7) + 1;
}

}  // namespace platform
