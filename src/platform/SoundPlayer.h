// Sound output as the module uses it: play a whole RIFF WAVE image from
// memory, waiting until it ends or not; a new sound stops the one playing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class SoundWait { NoWait, Wait };

/// What the header of a RIFF WAVE image says.
struct WaveInfo {
    int formatTag = 0;  // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    size_t dataOffset = 0;         // of the sample bytes in the image
    size_t dataBytes = 0;          // clipped to the image
    size_t declaredDataBytes = 0;  // as the header says (more than dataBytes: a cut-off image)
    int64_t durationMs = 0;
};

/// Reads the "fmt " and "data" chunks; nothing when the image is not a
/// usable RIFF WAVE. Never reads outside the given bytes.
std::optional<WaveInfo> ParseWave(const uint8_t* data, size_t size);

/// The header of an image the players play: plain PCM of 8 or 16 bits, mono
/// or stereo, a consistent block size, and rate and length within the bounds
/// of SoundLimits.h. Nothing otherwise, with the reason in `problem` (in
/// English, for the material tools) when it is given.
std::optional<WaveInfo> PlayableWave(const uint8_t* data, size_t size, std::string* problem = nullptr);

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    /// Plays the image (the player keeps its own copy). Stops the sound that
    /// plays first. `label` names the sound for reports (an archive entry
    /// name); it changes nothing in the playing. False when the image cannot
    /// be played.
    virtual bool Play(const uint8_t* data, size_t size, SoundWait wait, std::string_view label = {}) = 0;
    /// Stops the sound that plays, if any.
    virtual void Stop() = 0;
};

}  // namespace platform
