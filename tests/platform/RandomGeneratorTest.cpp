// The run-time library's generator: its known sequence, its range, and
// seeding from a date-time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/RandomGenerator.h"

namespace {

using namespace platform;

// Pins the generator to fixed numbers, so that a given seed replays the same sequence. FirstFive
// moves the generator on, so each comparison starts from one that is new or freshly seeded.
std::vector<int> FirstFive(RandomGenerator& g)
{
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) {
        values.push_back(g.Rand());
    }
    return values;
}

TEST(RandomGenerator, SeedOneGivesTheLibrarySequence)
{
    const std::vector<int> expected{346, 130, 10982, 1090, 11656};
    RandomGenerator g;
    g.Srand(1);
    EXPECT_EQ(FirstFive(g), expected);
    RandomGenerator unseeded;  // starts as after Srand(1)
    EXPECT_EQ(FirstFive(unseeded), expected);
}

TEST(RandomGenerator, StaysInRangeAndWrapsTheState)
{
    RandomGenerator g;
    // The largest 32-bit seed makes the state wrap around early; no result may turn negative on
    // the way.
    g.Srand(0xFFFFFFFFu);
    for (int i = 0; i < 100000; ++i) {
        const int r = g.Rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, RandomGenerator::RandMax);
    }
}

TEST(RandomGenerator, SeedsWithWholeSecondsSince1970)
{
    const double epoch = EncodeDate(1970, 1, 1);
    RandomGenerator g;
    g.SeedFromTime(epoch);
    EXPECT_EQ(g.State(), 0u);
    // 1.999 seconds give 1: the fraction is cut off, not rounded.
    g.SeedFromTime(epoch + EncodeTime(0, 0, 1, 999));
    EXPECT_EQ(g.State(), 1u);
    g.SeedFromTime(EncodeDate(2026, 3, 2) + EncodeTime(9, 0, 0, 0));
    // 20514 days of 86400 seconds plus 32400 for nine hours, with no shift for a time zone.
    EXPECT_EQ(g.State(), 1772442000u);

    RandomGenerator a, b;
    a.SeedFromTime(EncodeDate(2026, 3, 2) + 0.25);
    b.SeedFromTime(EncodeDate(2026, 3, 2) + 0.25);
    EXPECT_EQ(FirstFive(a), FirstFive(b));
}

}  // namespace
