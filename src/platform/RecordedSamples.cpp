// The samples of one recording and its level.
#include "platform/RecordedSamples.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

// At 16000 samples a second cap_ is 496000 and the ring holds 800. The ring has at least one entry
// so that the modulo in Add never divides by zero.
RecordedSamples::RecordedSamples(int sampleRate)
    : cap_(static_cast<size_t>(sampleRate) * kCapMs / 1000),
      recent_(std::max<size_t>(1, static_cast<size_t>(sampleRate) * kLevelMs / 1000))
{}

void RecordedSamples::Clear()
{
    samples_.clear();
    std::fill(recent_.begin(), recent_.end(), int16_t{0});
    recentNext_ = 0;
}

void RecordedSamples::Add(const int16_t* samples, size_t count)
{
    const size_t kept = std::min(count, cap_ - std::min(cap_, samples_.size()));
    samples_.insert(samples_.end(), samples, samples + kept);
    // The ring takes every sample, so the level still moves once the cap is reached.
    for (size_t i = 0; i < count; ++i) {
        recent_[recentNext_] = samples[i];
        recentNext_ = (recentNext_ + 1) % recent_.size();
    }
}

float RecordedSamples::Level() const
{
    int peak = 0;
    for (const int16_t s : recent_) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // A sample of -32768 gives slightly more than 1, hence the limit.
    return std::min(1.0f, static_cast<float>(peak) / 32767.0f);
}

}  // namespace platform
