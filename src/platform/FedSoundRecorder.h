// A microphone that tests feed with samples: what they feed while it
// records is its recording.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/RecordedSamples.h"
#include "platform/SoundRecorder.h"

namespace platform {

class FedSoundRecorder final : public SoundRecorder {
public:
    explicit FedSoundRecorder(int sampleRate = 22050);

    bool Start(std::string& error) override;
    void Stop() override;
    bool Recording() const override { return recording_; }
    float Level() const override { return recording_ ? samples_.Level() : 0.0f; }
    std::vector<int16_t> Samples() const override { return samples_.Samples(); }
    int SampleRate() const override { return sampleRate_; }

    /// Samples as a device would give them; dropped while it does not record.
    void Feed(const std::vector<int16_t>& samples);
    /// Without a device, Start fails as a real one does when there is none.
    void SetAvailable(bool available) { available_ = available; }

private:
    int sampleRate_;
    bool available_ = true;
    bool recording_ = false;
    RecordedSamples samples_;
};

}  // namespace platform
