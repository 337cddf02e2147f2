// The silent sound player: what it records of each play, how a new or a null
// sound stops the one that plays, and how waiting moves the virtual clock.
#include <gtest/gtest.h>

#include "WaveImage.h"
#include "platform/SilentSoundPlayer.h"

namespace {

using namespace platform;
using platformtest::WaveImage;

// Drives the silent player and a virtual clock together, so the expected times are exact. A fresh
// clock and player are made for each fixture test, starting at tick 0. A waiting play moves the
// clock itself; after a play without waiting the test advances the clock, and the player tells
// from it whether the sound is over. The tests then compare the tick, the playing state, the stop
// count and the recorded plays. The last test builds its own player, because dropping the records
// is chosen at construction.
class SilentSoundPlayerTest : public testing::Test {
protected:
    // Must stay above the player: members are constructed in declaration order, and the player is
    // built from this clock.
    VirtualClock clock{EncodeDate(2026, 3, 2)};
    SilentSoundPlayer player{clock};
    // 8000 Hz, 8-bit mono: 1200 ms and 300 ms.
    std::vector<uint8_t> longSound = WaveImage().Format(1, 8000, 8).Data(9600).Bytes();
    std::vector<uint8_t> shortSound = WaveImage().Format(1, 8000, 8).Data(2400).Bytes();
};

TEST_F(SilentSoundPlayerTest, PlayWithWaitingMovesTheClockByTheLength)
{
    clock.Advance(100);
    EXPECT_TRUE(player.Play(longSound.data(), longSound.size(), SoundWait::Wait, "Dzwieki\\brawo.wav"));
    EXPECT_EQ(clock.TickMs(), 1300);
    EXPECT_FALSE(player.IsPlaying());

    ASSERT_EQ(player.Plays().size(), 1u);
    const auto& play = player.Plays()[0];
    EXPECT_EQ(play.label, "Dzwieki\\brawo.wav");
    EXPECT_EQ(play.size, longSound.size());
    EXPECT_EQ(play.wait, SoundWait::Wait);
    EXPECT_EQ(play.durationMs, 1200);
    EXPECT_EQ(play.startTickMs, 100);
    EXPECT_TRUE(play.valid);
    // A sound that was waited out ended by itself, which does not count as a stop.
    EXPECT_EQ(player.StopCount(), 0);
}

TEST_F(SilentSoundPlayerTest, PlayWithoutWaitingSoundsUntilItsEnd)
{
    EXPECT_TRUE(player.Play(shortSound.data(), shortSound.size(), SoundWait::NoWait));
    EXPECT_EQ(clock.TickMs(), 0);
    EXPECT_TRUE(player.IsPlaying());
    // Probes both sides of the end: 2400 bytes at 8000 bytes a second last 300 ms, so the sound
    // still plays at tick 299 and is over at exactly 300.
    clock.Advance(299);
    EXPECT_TRUE(player.IsPlaying());
    clock.Advance(1);
    EXPECT_FALSE(player.IsPlaying());

    // A sound that has ended is not stopped again by the next one.
    EXPECT_TRUE(player.Play(shortSound.data(), shortSound.size(), SoundWait::NoWait));
    EXPECT_EQ(player.StopCount(), 0);
}

TEST_F(SilentSoundPlayerTest, ANewSoundStopsTheOneThatPlays)
{
    player.Play(longSound.data(), longSound.size(), SoundWait::NoWait, "a");
    clock.Advance(500);
    player.Play(shortSound.data(), shortSound.size(), SoundWait::Wait, "b");
    EXPECT_EQ(player.StopCount(), 1);
    // 500 ms of the long sound plus the 300 ms waited for the short one. Uncut, the long one would
    // have run until tick 1200.
    EXPECT_EQ(clock.TickMs(), 800);
    EXPECT_FALSE(player.IsPlaying());  // the long one was cut off

    player.Play(longSound.data(), longSound.size(), SoundWait::NoWait, "c");
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // One stop from "b" cutting off "a" and one from the explicit Stop(); "c" added none, since
    // "b" had already played out.
    EXPECT_EQ(player.StopCount(), 2);
    ASSERT_EQ(player.Plays().size(), 3u);
    EXPECT_EQ(player.Plays()[2].startTickMs, 800);
}

TEST_F(SilentSoundPlayerTest, NullOrInvalidImageStopsAndFails)
{
    const std::vector<uint8_t> garbage{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'J', 'U', 'N', 'K', 1, 2, 3};
    struct Case {
        const char* name;
        const uint8_t* data;
        size_t size;
    };
    const Case cases[] = {{"null", nullptr, 0},
                          {"null with a size", nullptr, 40},
                          {"garbage", garbage.data(), garbage.size()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round needs a sound in progress, or the failing play would have nothing to stop.
        player.Play(longSound.data(), longSound.size(), SoundWait::NoWait);
        // Taken after the long sound has started, so the one extra stop below belongs to the
        // failing play alone.
        const int stops = player.StopCount();
        const int64_t tick = clock.TickMs();
        EXPECT_FALSE(player.Play(c.data, c.size, SoundWait::Wait, c.name));
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(player.StopCount(), stops + 1);
        EXPECT_EQ(clock.TickMs(), tick);  // nothing to wait for
        const auto& play = player.Plays().back();
        EXPECT_FALSE(play.valid);
        EXPECT_EQ(play.durationMs, 0);
        EXPECT_EQ(play.label, c.name);
        // A null image is recorded with size 0 even when the caller passed 40; garbage keeps its
        // real size.
        EXPECT_EQ(play.size, c.data == nullptr ? 0u : c.size);
    }
    player.ClearPlays();
    EXPECT_TRUE(player.Plays().empty());
}

TEST(SilentSoundPlayerRecords, ADroppingPlayerKeepsTimeButNoRecords)
{
    VirtualClock clock{EncodeDate(2026, 3, 2)};
    SilentSoundPlayer player{clock, SilentSoundPlayer::PlayRecords::Drop};
    const std::vector<uint8_t> sound = WaveImage().Format(1, 8000, 8).Data(2400).Bytes();
    EXPECT_TRUE(player.Play(sound.data(), sound.size(), SoundWait::Wait, "a"));
    EXPECT_EQ(clock.TickMs(), 300);
    EXPECT_TRUE(player.Play(sound.data(), sound.size(), SoundWait::NoWait, "b"));
    EXPECT_TRUE(player.IsPlaying());
    clock.Advance(300);
    EXPECT_FALSE(player.IsPlaying());
    // A failing play leaves no record either.
    EXPECT_FALSE(player.Play(nullptr, 0, SoundWait::Wait));
    EXPECT_TRUE(player.Plays().empty());
}

}  // namespace
