// The SDL player with damaged WAVE headers whose sample rate is absurd: SDL's
// resampler computed a negative buffer size for a rate of some megahertz, and
// a rate of a few hertz made a 4 kB image take gigabytes once converted to
// the device's rate. Such images are refused like any other the player
// cannot play.
#include <gtest/gtest.h>

#include <cstdlib>

#include "WaveImage.h"
#include "platform/Clock.h"
#include "platform/SdlSoundPlayer.h"

namespace {

using platform::SoundWait;
using platformtest::WaveImage;

TEST(SdlSoundPlayerRegression, AbsurdSampleRatesAreRefusedNotResampled)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::VirtualClock clock{platform::EncodeDate(2026, 3, 2)};
    platform::SdlSoundPlayer player(clock);
    for (const int rate : {1, 8, 999, 4478498, 1000000000}) {
        SCOPED_TRACE(rate);
        const auto image = WaveImage().Format(1, rate, 16).Data(4000).Bytes();
        EXPECT_FALSE(player.Play(image.data(), image.size(), SoundWait::Wait));
        EXPECT_FALSE(player.Play(image.data(), image.size(), SoundWait::NoWait));
    }
    EXPECT_EQ(clock.TickMs(), 0);

    // The lowest and the highest rate in use still play.
    const auto low = WaveImage().Format(1, 1000, 8).Data(1000 / 100).Bytes();
    EXPECT_TRUE(player.Play(low.data(), low.size(), SoundWait::Wait));
    EXPECT_EQ(clock.TickMs(), 10);
    const auto high = WaveImage().Format(2, 384000, 16).Data(384000 * 4 / 100).Bytes();
    EXPECT_TRUE(player.Play(high.data(), high.size(), SoundWait::Wait));
    EXPECT_EQ(clock.TickMs(), 20);
}

}  // namespace
