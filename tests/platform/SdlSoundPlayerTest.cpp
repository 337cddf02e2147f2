// The SDL audio player on SDL's dummy audio device: a new sound clears what
// the previous one still had queued, invalid images play nothing, a play
// with waiting holds the clock for the sound's length, with a device and
// without one (then the player says why); the device closes after silence
// by the clock and opens again on the next sound, which reaches the device
// from its first sample.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "WaveImage.h"
#include "platform/Clock.h"
#include "platform/SdlSoundPlayer.h"

namespace {

using platform::SdlSoundPlayer;
using platform::SoundWait;
using platformtest::WaveImage;
constexpr int64_t kClose = SdlSoundPlayer::kCloseAfterSilenceMs;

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

TEST_F(SdlSoundPlayerTest, TheDeviceClosesAfterSilenceAndOpensForTheNextSound)
{
    SdlSoundPlayer player(clock);
    if (!player.HasDevice()) {
        GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    ASSERT_TRUE(player.DeviceOpen());
    EXPECT_EQ(player.CloseDueMs(), clock.TickMs() + kClose);  // silent since it opened

    clock.Advance(kClose - 1);
    player.CloseIfSilent();
    EXPECT_TRUE(player.DeviceOpen());
    clock.Advance(1);
    player.CloseIfSilent();
    EXPECT_FALSE(player.DeviceOpen());
    EXPECT_FALSE(player.CloseDueMs());
    EXPECT_TRUE(player.HasDevice());  // still there, and not opened for asking
    EXPECT_FALSE(player.DeviceOpen());

    // A sound opens it again; the silence counts from the sound's end, or
    // from the moment it is stopped.
    const auto sound = Pcm16Mono(22050, 500);
    ASSERT_TRUE(player.Play(sound.data(), sound.size(), SoundWait::NoWait));
    EXPECT_TRUE(player.DeviceOpen());
    EXPECT_EQ(player.CloseDueMs(), clock.TickMs() + 500 + kClose);
    clock.Advance(100);
    player.Stop();
    EXPECT_EQ(player.CloseDueMs(), clock.TickMs() + kClose);
    clock.Advance(50);
    player.Stop();  // a second stop in silence does not put the close off
    EXPECT_EQ(player.CloseDueMs(), clock.TickMs() - 50 + kClose);

    ASSERT_TRUE(player.Play(sound.data(), sound.size(), SoundWait::Wait));
    EXPECT_EQ(player.CloseDueMs(), clock.TickMs() + kClose);
}

TEST_F(SdlSoundPlayerTest, ADeviceStillPlayingIsNotClosed)
{
    SdlSoundPlayer player(clock);
    if (!player.HasDevice()) {
        GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    // The virtual clock runs ahead of the device, which plays in real time:
    // at the due time most of the sound is still to be handed over.
    const auto sound = Pcm16Mono(22050, 30000);
    ASSERT_TRUE(player.Play(sound.data(), sound.size(), SoundWait::NoWait));
    clock.Advance(30000 + kClose);
    player.CloseIfSilent();
    EXPECT_TRUE(player.DeviceOpen());
    EXPECT_GT(player.QueuedBytes(), 0u);
    EXPECT_EQ(player.CloseDueMs(), clock.TickMs() + kClose);

    player.Stop();
    clock.Advance(kClose);
    player.CloseIfSilent();
    EXPECT_FALSE(player.DeviceOpen());
}

// What the device is handed, as the audio thread hands it.
class DeviceRecord {
public:
    void Add(const uint8_t* bytes, size_t count)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        bytes_.insert(bytes_.end(), bytes, bytes + count);
        changed_.notify_all();
    }
    /// The first `count` bytes handed since the last call, waiting for them
    /// (a generous limit for a loaded machine; fewer when it runs out).
    std::vector<uint8_t> Take(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(30), [&] { return bytes_.size() >= count; });
        std::vector<uint8_t> taken(bytes_.begin(),
                                   bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(count, bytes_.size())));
        bytes_.clear();
        return taken;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<uint8_t> bytes_;
};

TEST_F(SdlSoundPlayerTest, TheDeviceGetsEverySoundFromItsFirstSample)
{
    SdlSoundPlayer player(clock);
    if (!player.HasDevice()) {
        GTEST_SKIP() << "no audio device, not even the dummy one";
    }
    DeviceRecord handed;
    player.SetDeviceTap([&](const uint8_t* bytes, size_t count) { handed.Add(bytes, count); });
    // The device's own format (16-bit stereo at 44.1 kHz on the dummy
    // device), so that the samples reach it unchanged; every sample differs.
    constexpr size_t kFrames = 4410;
    auto sound = WaveImage().Format(2, 44100, 16).Data(kFrames * 4).Bytes();
    const size_t dataAt = sound.size() - kFrames * 4;
    for (size_t i = 0; i < kFrames * 2; ++i) {
        sound[dataAt + 2 * i] = static_cast<uint8_t>(i);
        sound[dataAt + 2 * i + 1] = static_cast<uint8_t>(i >> 8);
    }
    const std::vector<uint8_t> samples(sound.begin() + static_cast<std::ptrdiff_t>(dataAt), sound.end());

    // On the device as it was opened, then after it was closed for silence,
    // twice over.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(player.Play(sound.data(), sound.size(), SoundWait::NoWait));
        EXPECT_TRUE(player.DeviceOpen());
        EXPECT_EQ(handed.Take(samples.size()), samples);
        clock.Advance(100 + kClose);
        player.CloseIfSilent();
        EXPECT_FALSE(player.DeviceOpen());
    }
}

}  // namespace
