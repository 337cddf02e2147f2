// The time helpers: whole seconds of a duration, the "hh:mm:ss" text and the
// duration of a number of seconds.
#include <gtest/gtest.h>

#include "engine/MyTime.h"
#include "platform/DateTime.h"

namespace {

// Durations count in days, so one second is 1/86400; the cases below can then be written in
// seconds.
constexpr double Second = 1.0 / 86400.0;

TEST(TimeHelpersTest, SecondsOfDropsMillisecondsAndWholeDays)
{
    struct Case {
        double duration;
        int expected;
    };
    // Fractions are cut, not rounded: 5.999 s gives 5. Whole days fall away, so 3 days and 86399 s
    // gives 86399, the largest result expected here.
    const Case cases[] = {
        {0.0, 0},
        {0.4 * Second, 0},
        {5.999 * Second, 5},
        {3725 * Second, 3725},
        {1.0 + 5 * Second, 5},
        {3.0 + 86399 * Second, 86399},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        EXPECT_EQ(engine::SecondsOf(c.duration), c.expected);
    }
}

TEST(TimeHelpersTest, FormatSecondsWritesTwoDigitsAtLeast)
{
    struct Case {
        int seconds;
        const char* expected;
    };
    // Hours do not wrap at a day: 360000 s is 100 hours and takes three digits.
    const Case cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},    {60, "00:01:00"},      {3725, "01:02:05"},
        {36000, "10:00:00"}, {86399, "23:59:59"}, {360000, "100:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FormatSeconds(c.seconds), c.expected) << c.seconds;
    }
}

TEST(TimeHelpersTest, SecondsToTimeIsTheExactFractionOfADay)
{
    for (const int n : {0, 1, 59, 3725, 86399}) {
        SCOPED_TRACE(n);
        // EXPECT_EQ compares doubles exactly, so a helper that adds up rounded parts could fail
        // here.
        EXPECT_EQ(engine::SecondsToTime(n), platform::EncodeTime(0, 0, 0, 0) + n / 86400.0);
        EXPECT_EQ(engine::SecondsOf(engine::SecondsToTime(n)), n);
    }
}

}  // namespace
