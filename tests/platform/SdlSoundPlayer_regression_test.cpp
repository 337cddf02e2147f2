// The SDL player with a damaged WAVE header whose sample rate is absurdly
// high: SDL's resampler computed a negative buffer size for it. Such an
// image is refused like any other the player cannot play.
#include <gtest/gtest.h>

#include <cstdlib>

#include "WaveImage.h"
#include "platform/Clock.h"
#include "platform/SdlSoundPlayer.h"

namespace {

using platform::SoundWait;
using platformtest::WaveImage;

TEST(SdlSoundPlayerRegression, AbsurdSampleRateIsRefusedNotResampled)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::VirtualClock clock{platform::EncodeDate(2026, 3, 2)};
    platform::SdlSoundPlayer player(clock);
    for (const int rate : {4478498, 1000000000}) {
        SCOPED_TRACE(rate);
        const auto image = WaveImage().Format(1, rate, 16).Data(60).Bytes();
        EXPECT_FALSE(player.Play(image.data(), image.size(), SoundWait::Wait));
        EXPECT_FALSE(player.Play(image.data(), image.size(), SoundWait::NoWait));
    }
    EXPECT_EQ(clock.TickMs(), 0);

    // The highest rate in real use still plays.
    const auto high = WaveImage().Format(2, 384000, 16).Data(384000 * 4 / 100).Bytes();
    EXPECT_TRUE(player.Play(high.data(), high.size(), SoundWait::Wait));
    EXPECT_EQ(clock.TickMs(), 10);
}

}  // namespace
