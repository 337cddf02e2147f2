// Sound output on a real audio device through SDL2 audio: a whole RIFF WAVE
// image (PCM, 8 or 16 bit, mono or stereo, any rate) converted to the
// device's format and handed to the device by the player's own audio
// callback; a new sound or Stop drops what was not handed yet. Without a
// device nothing sounds, but a play with waiting still waits the sound's
// length, so the exercise's timing does not change.
//
// An open SDL2 device keeps its audio thread feeding silence to the device
// (paused or not), so after a few seconds of silence by the clock the device
// is closed, and the next sound opens it again before its first sample is
// handed over. The event loop asks CloseDueMs() when to wake for that and
// then calls CloseIfSilent().
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "platform/SoundPlayer.h"

namespace platform {

class SdlSoundPlayer final : public SoundPlayer {
public:
    /// Silence after which the device is closed.
    static constexpr int64_t kCloseAfterSilenceMs = 3000;

    explicit SdlSoundPlayer(Clock& clock, int64_t closeAfterSilenceMs = kCloseAfterSilenceMs);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    bool Play(const uint8_t* data, size_t size, SoundWait wait, std::string_view label = {}) override;
    void Stop() override;

    /// True when an audio device could be opened (tried on the first play);
    /// a device closed for silence still counts.
    bool HasDevice();
    /// Why there is no device, in one line (empty while there is one or it
    /// was not tried yet).
    const std::string& DeviceProblem() const { return deviceProblem_; }
    /// Bytes of the sound not yet handed to the device (0 without a device).
    uint32_t QueuedBytes() const;

    /// The clock tick at which the device has been silent long enough to be
    /// closed; nothing while it is closed.
    std::optional<int64_t> CloseDueMs() const;
    /// Closes the device once it is due and all of the sound was handed to
    /// it (otherwise it stays open and the silence is counted from now).
    void CloseIfSilent();
    /// Whether the device is open now.
    bool DeviceOpen() const { return device_ != 0; }
    /// Whether a device closed for silence is still being closed (SDL lets
    /// its last buffers play out first, about 0.1 s).
    bool DeviceClosing() const { return closing_.load(); }

    /// Called on the audio thread with each run of a sound's bytes (in the
    /// device's format) as it is handed to the device: what the device
    /// really gets, for tests and benchmarks.
    using DeviceTap = std::function<void(const uint8_t* bytes, size_t count)>;
    void SetDeviceTap(DeviceTap tap);

private:
    bool OpenDevice();
    /// Waits for a device handed to `closer_` to be closed.
    void FinishClosing();
    /// The audio callback: the sound's next bytes, then silence.
    static void FeedDevice(void* player, uint8_t* out, int length);
    /// The sound's samples converted to the device's format (empty when SDL
    /// cannot convert them).
    std::vector<uint8_t> ToDeviceFormat(const uint8_t* data, const WaveInfo& info) const;
    /// Replaces the bytes still to be handed (empty: silence).
    void SetFeed(std::vector<uint8_t> bytes);

    Clock& clock_;
    int64_t closeAfterSilenceMs_;
    uint32_t device_ = 0;
    // Closes a device silent long enough: closing waits for SDL's audio
    // thread to end its current buffer (about 0.1 s), which the caller's
    // thread (the window's) must not wait for.
    std::thread closer_;
    std::atomic<bool> closing_{false};
    bool triedOpen_ = false;
    bool available_ = false;  // a device opened the last time one was asked for
    bool audioInitialised_ = false;
    int deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int deviceRate_ = 0;
    uint8_t deviceSilence_ = 0;
    std::string deviceProblem_;
    int64_t silentFromMs_ = 0;  // when the last sound ends (or ended)

    // Shared with the audio thread, under the device's lock while it is open.
    std::vector<uint8_t> feed_;
    size_t fed_ = 0;
    DeviceTap tap_;
};

}  // namespace platform
