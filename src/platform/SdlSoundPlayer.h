// Sound output on a real audio device through SDL2 audio: a whole RIFF WAVE
// image (PCM, 8 or 16 bit, mono or stereo, any rate) converted to the
// device's format and queued; a new sound or Stop clears what is still
// queued. Without a device nothing sounds, but a play with waiting still
// waits the sound's length, so the exercise's timing does not change.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "platform/SoundPlayer.h"

namespace platform {

class SdlSoundPlayer final : public SoundPlayer {
public:
    explicit SdlSoundPlayer(Clock& clock);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    bool Play(const uint8_t* data, size_t size, SoundWait wait, std::string_view label = {}) override;
    void Stop() override;

    /// True when an audio device could be opened (tried on the first play).
    bool HasDevice();
    /// Why there is no device, in one line (empty while there is one or it
    /// was not tried yet).
    const std::string& DeviceProblem() const { return deviceProblem_; }
    /// Bytes still queued for the device (0 without a device).
    uint32_t QueuedBytes() const;

private:
    bool OpenDevice();

    Clock& clock_;
    uint32_t device_ = 0;
    bool triedOpen_ = false;
    bool audioInitialised_ = false;
    int deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int deviceRate_ = 0;
    std::string deviceProblem_;
};

}  // namespace platform
