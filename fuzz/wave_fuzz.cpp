// Arbitrary bytes as a sound given to the players: the WAVE header reader,
// the silent player of headless runs and the SDL player on SDL's dummy audio
// driver, with and without waiting (on a virtual clock, so nothing sleeps).
// Besides crashes and sanitizer reports it stops when the header reader
// points outside the image or the players disagree with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/SdlSoundPlayer.h"
#include "platform/SilentSoundPlayer.h"
#include "platform/SoundLimits.h"
#include "platform/SoundPlayer.h"

namespace {

void Check(bool ok)
{
    if (!ok) __builtin_trap();
}

struct Harness {
    Harness() : clock(46000.0), silent(clock), sdl(clock) {}

    platform::VirtualClock clock;
    platform::SilentSoundPlayer silent;
    platform::SdlSoundPlayer sdl;
};

}  // namespace

// SDL reads the driver when the player opens its device on the first play.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness harness;
    const auto info = platform::PlayableWave(data, size);
    if (info) {
        Check(info->durationMs <= platform::kMaxSoundMs);
        Check(info->dataOffset <= size && info->dataBytes <= size - info->dataOffset);
        Check(info->durationMs >= 0);
    }

    for (const platform::SoundWait wait : {platform::SoundWait::NoWait, platform::SoundWait::Wait}) {
        const int64_t before = harness.clock.TickMs();
        const bool played = harness.silent.Play(data, size, wait, "fuzz");
        Check(played == info.has_value());
        if (played && wait == platform::SoundWait::Wait) Check(harness.clock.TickMs() - before == info->durationMs);
        const bool sdlPlayed = harness.sdl.Play(data, size, wait, "fuzz");
        Check(sdlPlayed == played);
    }
    harness.silent.ClearPlays();
    harness.sdl.Stop();
    return 0;
}
