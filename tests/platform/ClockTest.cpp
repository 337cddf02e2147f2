// Clocks: the virtual clock moves only when told; the real clock gives local
// time and a monotonic tick.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/Clock.h"

namespace {

using namespace platform;

TEST(VirtualClock, MovesOnlyForwardAndOnlyWhenTold)
{
    // A moment is a double counted in days, the date as the whole part and the time of day as the
    // fraction, so the two are simply added.
    const double start = EncodeDate(2026, 3, 2) + EncodeTime(9, 0, 0, 0);
    VirtualClock clock(start);
    EXPECT_TRUE(clock.IsVirtual());
    EXPECT_EQ(clock.Now(), start);
    EXPECT_EQ(clock.TickMs(), 0);

    clock.Advance(1500);
    clock.Advance(-700);  // ignored
    EXPECT_EQ(clock.TickMs(), 1500);
    clock.AdvanceTo(1000);  // earlier: ignored
    EXPECT_EQ(clock.TickMs(), 1500);
    // AdvanceTo takes a tick value, not a step: 1500 goes to 4000, and Sleep then adds its 1000 to
    // make 5000.
    clock.AdvanceTo(4000);
    clock.Sleep(1000);
    EXPECT_EQ(clock.TickMs(), 5000);

    const TimeParts t = DecodeTime(clock.Now());
    EXPECT_EQ(t.hour, 9);
    EXPECT_EQ(t.second, 5);
    EXPECT_EQ(t.millisecond, 0);
}

TEST(VirtualClock, DateAndTimeSplitNowAcrossMidnight)
{
    VirtualClock clock(EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 59, 0));
    EXPECT_EQ(clock.Date(), EncodeDate(2026, 12, 31));
    EXPECT_NEAR(clock.Time(), EncodeTime(23, 59, 59, 0), 1e-12);
    // One and a half seconds from 23:59:59 ends half a second past midnight, so day, month and
    // year all roll over.
    clock.Advance(1500);
    EXPECT_EQ(clock.Date(), EncodeDate(2027, 1, 1));
    EXPECT_NEAR(clock.Time(), EncodeTime(0, 0, 0, 500), 1e-12);
}

TEST(RealClock, GivesLocalTimeAndAMonotonicTick)
{
    RealClock clock;
    EXPECT_FALSE(clock.IsVirtual());
    const time_t before = time(nullptr);
    const double now = clock.Now();
    tm local{};
    localtime_r(&before, &local);
    const double expected = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                            EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0);
    // The expected value was read first and has whole seconds only, so Now may be nearly a second
    // ahead; two seconds leave room for that.
    EXPECT_NEAR(now, expected, 2.0 / SecondsPerDay);
    EXPECT_LE(clock.Date(), clock.Now());
    EXPECT_LT(clock.Time(), 1.0);

    const int64_t t0 = clock.TickMs();
    clock.Sleep(0);
    clock.Sleep(-5);
    clock.Sleep(20);
    // Only a lower bound is checked, since a real sleep may overrun.
    EXPECT_GE(clock.TickMs() - t0, 20);
}

}  // namespace
