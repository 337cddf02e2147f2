// The samples of one recording as they arrive from a microphone: kept up to
// a cap, and the peak of the last few tens of milliseconds for a level
// meter. Not locked: its owner guards it where threads share it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class RecordedSamples {
public:
    /// A little above the longest recording that is kept (30 s), so that a
    /// recording stopped late still has its end; later samples are dropped.
    static constexpr int64_t kCapMs = 31 * 1000;
    /// The stretch the level is the peak of.
    static constexpr int64_t kLevelMs = 50;

    explicit RecordedSamples(int sampleRate);

    void Clear();
    void Add(const int16_t* samples, size_t count);
    /// The peak of the last kLevelMs, 0 to 1.
    float Level() const;
    const std::vector<int16_t>& Samples() const { return samples_; }

private:
    size_t cap_;
    std::vector<int16_t> samples_;
    std::vector<int16_t> recent_;  // the last kLevelMs, as a ring
    size_t recentNext_ = 0;
};

}  // namespace platform
