// The SDL audio player on SDL's dummy audio device: a new sound clears what
// the previous one still had queued, invalid images play nothing, and a play
// with waiting holds the clock for the sound's length, with a device and
// without one (then the player says why).
#include <gtest/gtest.h>

#include <cstdlib>

#include "WaveImage.h"
#include "platform/Clock.h"
#include "platform/SdlSoundPlayer.h"

namespace {

using platform::SoundWait;
using platformtest::WaveImage;

std::vector<uint8_t> Pcm16Mono(int rate, int ms)
{
    return WaveImage().Format(1, rate, 16).Data(static_cast<size_t>(rate) * 2 * ms / 1000).Bytes();
}

class SdlSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    platform::VirtualClock clock{platform::EncodeDate(2026, 3, 2)};
};

TEST_F(SdlSoundPlayerTest, SecondSoundStopsTheFirst)
{
    platform::SdlSoundPlayer player(clock);
    if (!player.HasDevice()) {
        GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    const auto longSound = Pcm16Mono(22050, 2000);
    const auto shortSound = Pcm16Mono(22050, 100);

    ASSERT_TRUE(player.Play(longSound.data(), longSound.size(), SoundWait::NoWait, "long"));
    const uint32_t queuedLong = player.QueuedBytes();
    ASSERT_GT(queuedLong, 0u);

    ASSERT_TRUE(player.Play(shortSound.data(), shortSound.size(), SoundWait::NoWait, "short"));
    const uint32_t queuedShort = player.QueuedBytes();
    // Only the short sound is left: what remained of the long one is gone.
    EXPECT_LT(queuedShort, queuedLong / 10);

    player.Stop();
    EXPECT_EQ(player.QueuedBytes(), 0u);
}

TEST_F(SdlSoundPlayerTest, WaitingHoldsTheClockForTheLength)
{
    platform::SdlSoundPlayer player(clock);
    const auto sound = Pcm16Mono(8000, 750);
    const int64_t before = clock.TickMs();
    ASSERT_TRUE(player.Play(sound.data(), sound.size(), SoundWait::Wait));
    EXPECT_EQ(clock.TickMs() - before, 750);
}

TEST_F(SdlSoundPlayerTest, WithoutADeviceSaysWhyAndKeepsTheTiming)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::SdlSoundPlayer player(clock);
    EXPECT_TRUE(player.DeviceProblem().empty());  // not tried yet
    EXPECT_FALSE(player.HasDevice());
    const std::string& why = player.DeviceProblem();
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;

    const auto sound = Pcm16Mono(8000, 750);
    const int64_t before = clock.TickMs();
    EXPECT_TRUE(player.Play(sound.data(), sound.size(), SoundWait::Wait));
    EXPECT_EQ(clock.TickMs() - before, 750);
}

TEST_F(SdlSoundPlayerTest, RejectsWhatIsNotPlayablePcm)
{
    platform::SdlSoundPlayer player(clock);
    const auto adpcm = WaveImage().Format(1, 8000, 4, 2).Data(400).Bytes();
    const std::vector<uint8_t> garbage{'R', 'I', 'F', 'F', 1, 2, 3};
    EXPECT_FALSE(player.Play(adpcm.data(), adpcm.size(), SoundWait::Wait));
    EXPECT_FALSE(player.Play(garbage.data(), garbage.size(), SoundWait::Wait));
    EXPECT_FALSE(player.Play(nullptr, 0, SoundWait::NoWait));
    EXPECT_EQ(clock.TickMs(), 0);
}

}  // namespace
