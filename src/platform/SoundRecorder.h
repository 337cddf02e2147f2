// Sound input: the microphone's samples while a recording runs, and how loud
// it is now, for a level meter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class SoundRecorder {
public:
    virtual ~SoundRecorder() = default;
    /// Opens the input device and starts gathering samples (those of an
    /// earlier recording are dropped). False, with the reason (Polish, for
    /// the therapist) in `error`, when there is no device or it cannot open.
    virtual bool Start(std::string& error) = 0;
    /// Stops gathering and closes the device; the samples stay.
    virtual void Stop() = 0;
    virtual bool Recording() const = 0;
    /// The peak of the last few tens of milliseconds, 0 to 1 (0 when it does
    /// not record).
    virtual float Level() const = 0;
    /// The samples gathered so far: mono, 16 bits, at SampleRate().
    virtual std::vector<int16_t> Samples() const = 0;
    virtual int SampleRate() const = 0;
};

}  // namespace platform
