// A microphone fed by its caller.
#include "platform/FedSoundRecorder.h"

namespace platform {

// Keeps the samples its caller feeds between Start and Stop and ignores those fed at other times.
FedSoundRecorder::FedSoundRecorder(int sampleRate) : sampleRate_(sampleRate), samples_(sampleRate) {}

bool FedSoundRecorder::Start(std::string& error)
{
    if (!available_) {
        error = "Nie można włączyć mikrofonu: nie znaleziono urządzenia do nagrywania.";
        return false;
    }
    // Each successful start begins empty; Stop leaves the samples in place, and a refused start
    // does too.
    samples_.Clear();
    recording_ = true;
    return true;
}

void FedSoundRecorder::Stop()
{
    recording_ = false;
}

void FedSoundRecorder::Feed(const std::vector<int16_t>& samples)
{
    if (recording_) {
        samples_.Add(samples.data(), samples.size());
    }
}

}  // namespace platform
