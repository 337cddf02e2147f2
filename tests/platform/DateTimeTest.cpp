// Date-time values: encoding of days and times, decoding with rounding to the
// millisecond, negative values, the day of the week.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/DateTime.h"

namespace {

using namespace platform;

// Checks the conversions between calendar fields and a double whose whole part counts days from 30
// December 1899 and whose fraction is the time of day. Fixed day numbers pin the scale first;
// later tests build most of their inputs with EncodeDate and EncodeTime and compare the decoded
// parts. The recurring hard case is a value below zero, where the whole part counts backwards
// while the time still runs forwards from midnight. The tests share no state and can run in any
// order.
TEST(DateTime, EncodesDaysFromTheLastDaysOf1899)
{
    struct Case {
        int y, m, d;
        double value;
    };
    const Case cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},    {1899, 12, 29, -1}, {1900, 1, 1, 2},         {1900, 3, 1, 61},
        {2000, 1, 1, 36526}, {2011, 3, 14, 40616}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value);
        const DateParts back = DecodeDate(c.value);
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.m);
        EXPECT_EQ(back.day, c.d);
    }
}

TEST(DateTime, InvalidDatesEncodeAsZero)
{
    EXPECT_TRUE(IsValidDate(2000, 2, 29));
    EXPECT_TRUE(IsValidDate(2024, 2, 29));
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one. The
    // other rows step just outside the limits: months 0 and 13, day 0, years 0 and 10000.
    const int invalid[][3] = {{1900, 2, 29}, {2023, 2, 29}, {2023, 4, 31}, {2023, 13, 1},
                              {2023, 0, 1},  {2023, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
    for (const auto& d : invalid) {
        SCOPED_TRACE(std::to_string(d[0]) + "-" + std::to_string(d[1]) + "-" + std::to_string(d[2]));
        EXPECT_FALSE(IsValidDate(d[0], d[1], d[2]));
        // Zero is also the proper encoding of 30 December 1899, so only IsValidDate tells a bad
        // date from that day.
        EXPECT_EQ(EncodeDate(d[0], d[1], d[2]), 0.0);
    }
}

TEST(DateTime, EveryDayDecodesBackToItself)
{
    // Walks the calendar day by day across leap years, centuries and 1899.
    int y = 1600, m = 1, d = 1;
    // Whole numbers of this size are exact in a double, so adding 1.0 again and again does not
    // drift.
    for (double value = EncodeDate(1600, 1, 1); value <= EncodeDate(2400, 12, 31); value += 1.0) {
        // 18:00 of the day: before 1899 the time of day counts away from zero.
        const DateParts p = DecodeDate(value < 0 ? value - 0.75 : value + 0.75);
        // For value -2 the probe is -2.75, which must still give 28 December 1899; rounding down
        // to -3 would give the 27th.
        ASSERT_TRUE(p.year == y && p.month == m && p.day == d)
            << value << ": " << p.year << "-" << p.month << "-" << p.day << " instead of " << y << "-" << m << "-" << d;
        // The expected date is carried forward by hand and leans on DaysInMonth alone: after 28
        // February 1900 the day becomes 29, exceeds 28, and turns into 1 March.
        if (++d > DaysInMonth(y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
}

TEST(DateTime, DecodesTimeRoundedToTheMillisecond)
{
    struct Case {
        const char* name;
        double value;
        int h, mi, s, ms;
    };
    // The carry case starts at 08:00:59.999 and adds 0.6 ms; 59.9996 s rounds up to 60 s, which
    // has to move on into the minute. For -1.25 only the size of the fraction counts: 0.25 of 24
    // hours is 06:00.
    const Case cases[] = {
        {"midnight", 0.0, 0, 0, 0, 0},
        {"noon", 0.5, 12, 0, 0, 0},
        {"encoded", EncodeTime(10, 15, 30, 250), 10, 15, 30, 250},
        {"0.4 ms rounds down", EncodeTime(8, 0, 0, 0) + 0.4 / MsPerDay, 8, 0, 0, 0},
        {"0.6 ms rounds up", EncodeTime(8, 0, 0, 0) + 0.6 / MsPerDay, 8, 0, 0, 1},
        {"999.6 ms carry", EncodeTime(8, 0, 59, 999) + 0.6 / MsPerDay, 8, 1, 0, 0},
        {"whole days ignored", 1.0 + 5.0 / SecondsPerDay, 0, 0, 5, 0},
        {"negative: time counts forwards", -1.25, 6, 0, 0, 0},
        {"negative duration", -0.4 / SecondsPerDay, 0, 0, 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimeParts t = DecodeTime(c.value);
        EXPECT_EQ(t.hour, c.h);
        EXPECT_EQ(t.minute, c.mi);
        EXPECT_EQ(t.second, c.s);
        EXPECT_EQ(t.millisecond, c.ms);
    }
}

TEST(DateTime, DifferencesOfTimesDecodeToWholeSeconds)
{
    // Durations are differences of two date-times; without rounding their
    // floating-point error would lose a second now and then.
    const double day = EncodeDate(2026, 3, 2);
    // The bound keeps start + length below 86400, so no end time reaches the next midnight.
    for (int start = 0; start < 86400 - 100; start += 37) {
        for (const int length : {1, 5, 59, 61, 99}) {
            // All the seconds since midnight go into one argument, so EncodeTime has to accept
            // more than 59: 3700 stands for 01:01:40.
            const double from = day + EncodeTime(0, 0, start, 0);
            const double to = day + EncodeTime(0, 0, start + length, 0);
            const TimeParts t = DecodeTime(to - from);
            ASSERT_EQ(t.minute * 60 + t.second, length) << start;
            ASSERT_EQ(t.millisecond, 0) << start;
        }
    }
}

TEST(DateTime, DateAndTimeAgreeAtTheEndOfADay)
{
    // 23:59:59.9996 rounds to the next midnight: the date moves on with it.
    const double value = EncodeDate(2026, 12, 31) + (MsPerDay - 0.4) / MsPerDay;
    // The date and the time are decoded by separate calls, so both must round alike; otherwise the
    // pair could read 31 December 00:00, a whole day early.
    const DateParts d = DecodeDate(value);
    const TimeParts t = DecodeTime(value);
    EXPECT_EQ(d.year, 2027);
    EXPECT_EQ(d.month, 1);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(t.hour + t.minute + t.second + t.millisecond, 0);

    const DateParts before = DecodeDate(-1.25);
    EXPECT_EQ(before.year, 1899);
    EXPECT_EQ(before.month, 12);
    EXPECT_EQ(before.day, 29);
}

TEST(DateTime, OutOfRangeValuesDoNotBreakDecoding)
{
    // Converting a NaN or a double beyond an integer type's range is undefined in C++, so decoding
    // must deal with these before any such conversion. Only bounds are checked; no particular date
    // is promised.
    for (const double v :
         {1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const DateParts d = DecodeDate(v);
        EXPECT_GE(d.year, 0);
        EXPECT_LE(d.year, 10000);
        const TimeParts t = DecodeTime(v);
        EXPECT_LT(t.hour, 24);
    }
}

TEST(DateTime, DayOfWeekStartsWithSunday)
{
    EXPECT_EQ(DayOfWeek(0), 7);                       // Saturday 30 December 1899
    EXPECT_EQ(DayOfWeek(1), 1);                       // Sunday
    EXPECT_EQ(DayOfWeek(-1.25), 6);                   // Friday
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 3, 2)), 2);  // Monday
    // 36526 is 7 * 5218, the same weekday as day 0, and the fraction must not push it on to
    // Sunday.
    EXPECT_EQ(DayOfWeek(EncodeDate(2000, 1, 1) + 0.99), 7);
}

}  // namespace
