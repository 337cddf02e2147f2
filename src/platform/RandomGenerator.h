// The run-time library's pseudo-random generator: srand sets a 32-bit state,
// rand steps it (state * 22695477 + 1) and returns bits 16..30 (0..32767).
#pragma once

#include <cstdint>

#include "platform/DateTime.h"

namespace platform {

class RandomGenerator {
public:
    static constexpr int RandMax = 0x7FFF;

    void Srand(uint32_t seed) { state_ = seed; }
    /// Seeds with the given local date-time in whole seconds since 1970, so
    /// that a virtual clock gives a reproducible sequence.
    void SeedFromTime(TDateTime now);
    int Rand()
    {
        state_ = state_ * 22695477u + 1u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    uint32_t State() const { return state_; }

private:
    uint32_t state_ = 1;
};

}  // namespace platform
