// The start of a sound: the time from the request (SdlSoundPlayer::Play) to
// the first sample handed to the audio device (SDL_AUDIODRIVER=dummy here: a
// device that takes a buffer of 2048 frames every 46 ms, like a real one).
// Two cases, each REPETITIONS times at gaps that fall anywhere in the
// device's period:
//   open         the next sound while the device is open (shortly after the
//                last one);
//   after silence the device closed for silence, as the event loop closes it
//                (here after 100 ms instead of seconds), and opened again by
//                the sound once it is closed;
//   while closing the sound asked for at the moment the device is closed for
//                silence, while SDL still plays out its last buffers: a
//                system that gives a program more than one device (PulseAudio,
//                ALSA's default device) opens another at once; SDL's dummy
//                driver gives one, so there the sound waits for the close.
// Prints "NAME: median MS ms, max MS ms" for each.
// Usage: sound-start-run [REPETITIONS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/SdlSoundPlayer.h"

namespace {

using Steady = std::chrono::steady_clock;

/// A RIFF WAVE image of `ms` of 16-bit mono at 22.05 kHz, a soft tone.
std::vector<uint8_t> Tone(int ms)
{
    const uint32_t frames = 22050u * static_cast<uint32_t>(ms) / 1000u;
    const uint32_t bytes = frames * 2;
    std::vector<uint8_t> w;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint32_t v) {
        w.push_back(static_cast<uint8_t>(v));
        w.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF");
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    tag("data");
    u32(bytes);
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i % 50) * 200));
    return w;
}

/// Milliseconds from the request to the first bytes leaving the player for
/// the device (its bytes still to hand over drop); -1 after 2 s.
double StartOfSound(platform::SdlSoundPlayer& player, const std::vector<uint8_t>& sound)
{
    const auto start = Steady::now();
    player.Play(sound.data(), sound.size(), platform::SoundWait::NoWait);
    const uint32_t full = player.QueuedBytes();
    while (player.QueuedBytes() >= full && full > 0) {
        if (Steady::now() - start > std::chrono::seconds(2)) return -1;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

void Print(const char* name, std::vector<double> ms)
{
    if (ms.empty() || std::find(ms.begin(), ms.end(), -1.0) != ms.end()) {
        std::printf("%s: not measured (no sample reached the device)\n", name);
        return;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s: median %.1f ms, max %.1f ms\n", name, ms[ms.size() / 2], ms.back());
}

}  // namespace

int main(int argc, char** argv)
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::RealClock clock;
    constexpr int64_t kSilence = 100;
    platform::SdlSoundPlayer player(clock, kSilence);
    if (!player.HasDevice()) {
        std::printf("no audio device: %s\n", player.DeviceProblem().c_str());
        return 1;
    }
    const std::vector<uint8_t> sound = Tone(200);
    std::vector<double> open;
    std::vector<double> afterSilence;
    std::vector<double> whileClosing;
    for (int i = 0; i < repetitions; ++i) {
        // Gaps of 7 to 53 ms spread the request over the device's period.
        const auto gap = std::chrono::milliseconds(7 + (i * 17) % 47);
        StartOfSound(player, sound);
        player.Stop();
        std::this_thread::sleep_for(gap);
        open.push_back(StartOfSound(player, sound));
        player.Stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(kSilence + 20) + gap);
        player.CloseIfSilent();  // as the event loop does once it is due
        while (player.DeviceClosing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(gap);
        afterSilence.push_back(StartOfSound(player, sound));
        player.Stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(kSilence + 20) + gap);
        player.CloseIfSilent();
        whileClosing.push_back(StartOfSound(player, sound));
        player.Stop();
    }
    Print("start of a sound, device open", open);
    Print("start of a sound after silence", afterSilence);
    Print("start of a sound while the device closes", whileClosing);
    return 0;
}
