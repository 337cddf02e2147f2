// The bounds on recordings that come from outside. A WAVE image outside them
// is refused by every player (and named by the material tools), as if the
// recording were missing.
#pragma once

#include <cstdint>

namespace platform {

/// Sample rates recordings use; a rate outside comes from a damaged header
/// (SDL's resampler overflows above about 4 MHz, and a rate of a few hertz
/// turns a few kilobytes into gigabytes at the device's rate).
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;
/// Mono or stereo.
constexpr int kMaxChannels = 2;
/// The longest recording: far above any prompt or word (a few seconds), and
/// short enough that a damaged header cannot hold the training for long.
constexpr int64_t kMaxSoundMs = 2 * 60 * 1000;

}  // namespace platform
