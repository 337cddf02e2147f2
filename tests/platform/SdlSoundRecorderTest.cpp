// The SDL microphone on SDL's disk audio driver, which captures from a file
// of raw samples: a recording holds the file's samples, a second one starts
// afresh, the player's device stays open beside it; without an audio driver
// it says why in Polish.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "WaveImage.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SdlSoundRecorder.h"
#include "support/TempDir.h"

namespace {

using platform::SdlSoundRecorder;

bool HasDiskDriver()
{
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        if (std::strcmp(SDL_GetAudioDriver(i), "disk") == 0) {
            return true;
        }
    }
    return false;
}

/// Waits until the recorder holds at least `count` samples (the disk driver
/// reads at its own pace); false after a generous limit.
bool WaitForSamples(const SdlSoundRecorder& recorder, size_t count)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (recorder.Samples().size() < count) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        SDL_Delay(5);
    }
    return true;
}

/// Whether the recording begins with the samples.
::testing::AssertionResult BeginsWith(const std::vector<int16_t>& recorded, const std::vector<int16_t>& expected)
{
    if (recorded.size() < expected.size()) {
        return ::testing::AssertionFailure() << "the file's samples are not all in the recording";
    }
    const auto differ = std::mismatch(expected.begin(), expected.end(), recorded.begin());
    if (differ.first != expected.end()) {
        return ::testing::AssertionFailure()
               << "the recording differs from the file at sample " << (differ.first - expected.begin());
    }
    return ::testing::AssertionSuccess();
}

TEST(SdlSoundRecorderTest, RecordsTheDiskDriversInputBesideThePlayer)
{
    if (!HasDiskDriver()) {
        GTEST_SKIP() << "SDL was built without its disk audio driver";
    }
    testsupport::TempDir dir;
    // Half a second of distinct samples, none of them zero.
    std::vector<int16_t> input(SdlSoundRecorder::kSampleRate / 2);
    for (size_t i = 0; i < input.size(); ++i) {
        input[i] = static_cast<int16_t>(1000 + (i * 37) % 20000);
    }
    std::vector<uint8_t> raw(input.size() * 2);
    std::memcpy(raw.data(), input.data(), raw.size());
    ASSERT_TRUE(platform::WriteWholeFile(dir / "in.raw", raw));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", (dir / "in.raw").c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", (dir / "out.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);  // ms per buffer: faster than real time

    platform::VirtualClock clock{platform::EncodeDate(2026, 3, 2)};
    platform::SdlSoundPlayer player(clock);
    const auto sound = platformtest::WaveImage().Format(1, 22050, 16).Data(22050).Bytes();
    {
        SdlSoundRecorder recorder;
        EXPECT_FALSE(recorder.Recording());
        for (int take = 1; take <= 2; ++take) {
            SCOPED_TRACE("take " + std::to_string(take));
            std::string error;
            ASSERT_TRUE(recorder.Start(error)) << error;
            EXPECT_TRUE(recorder.Recording());
            if (take == 2) {
                // Listening while recording: both devices are open.
                ASSERT_TRUE(player.Play(sound.data(), sound.size(), platform::SoundWait::NoWait));
                EXPECT_TRUE(player.DeviceOpen());
            }
            ASSERT_TRUE(WaitForSamples(recorder, input.size() + 2048)) << recorder.Samples().size();
            recorder.Stop();
            EXPECT_FALSE(recorder.Recording());
            const std::vector<int16_t> recorded = recorder.Samples();
            EXPECT_TRUE(BeginsWith(recorded, input));               // the first take's are gone
            EXPECT_EQ(recorder.Samples().size(), recorded.size());  // nothing gathered after the stop
        }
    }
    // The recorder's end leaves SDL's audio to the player.
    EXPECT_TRUE(player.DeviceOpen());
    EXPECT_TRUE(player.Play(sound.data(), sound.size(), platform::SoundWait::NoWait));
    EXPECT_TRUE(player.DeviceOpen());
    player.Stop();
}

TEST(SdlSoundRecorderTest, WithoutAudioItSaysWhyInPolish)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlSoundRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.Start(error));
    EXPECT_NE(error.find("Nie można włączyć mikrofonu"), std::string::npos) << error;
    EXPECT_FALSE(recorder.Recording());
    EXPECT_TRUE(recorder.Samples().empty());
}

}  // namespace
