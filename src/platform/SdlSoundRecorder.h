// The microphone through SDL2's audio capture: mono 16-bit samples at
// 22050 Hz (SDL converts what the device gives), gathered on SDL's audio
// thread. The device is open only while a recording runs, so that nothing
// runs at rest; the sound player may have its own device open at the same
// time (record, then listen).
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/RecordedSamples.h"
#include "platform/SoundRecorder.h"

namespace platform {

class SdlSoundRecorder final : public SoundRecorder {
public:
    static constexpr int kSampleRate = 22050;

    SdlSoundRecorder();
    ~SdlSoundRecorder() override;
    SdlSoundRecorder(const SdlSoundRecorder&) = delete;
    SdlSoundRecorder& operator=(const SdlSoundRecorder&) = delete;

    bool Start(std::string& error) override;
    void Stop() override;
    bool Recording() const override { return device_ != 0; }
    float Level() const override;
    std::vector<int16_t> Samples() const override;
    int SampleRate() const override { return kSampleRate; }

private:
    /// The audio callback: the device's next samples.
    static void Gather(void* recorder, uint8_t* in, int length);

    uint32_t device_ = 0;
    bool audioInitialised_ = false;
    mutable std::mutex lock_;  // the samples, shared with the audio thread
    RecordedSamples samples_{kSampleRate};
};

}  // namespace platform
