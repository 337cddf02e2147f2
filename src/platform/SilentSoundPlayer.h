// A sound player that plays nothing but knows each sound's length: for tests
// and headless runs. A play with waiting sleeps the clock for the length (on a
// virtual clock: moves it on), so timing is as with real sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/SoundPlayer.h"

namespace platform {

class SilentSoundPlayer final : public SoundPlayer {
public:
    struct PlayRecord {
        std::string label;
        size_t size = 0;
        SoundWait wait = SoundWait::NoWait;
        int64_t durationMs = 0;  // 0 when the image was not a WAVE
        int64_t startTickMs = 0;
        bool valid = false;
    };

    /// Whether each play is kept for Plays(): tests read them; a long
    /// headless run reports its sounds elsewhere and keeps none.
    enum class PlayRecords { Keep, Drop };

    explicit SilentSoundPlayer(Clock& clock, PlayRecords records = PlayRecords::Keep) : clock_(clock), records_(records)
    {}

    /// Records the play. A null or invalid image stops the sound and returns
    /// false; a play with waiting sleeps the clock for the sound's length.
    bool Play(const uint8_t* data, size_t size, SoundWait wait, std::string_view label = {}) override;
    void Stop() override;

    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    /// Number of stops: every Stop call, every play of a null or invalid
    /// image, and every play that cuts off a sound still sounding.
    int StopCount() const { return stops_; }
    /// True while a sound played without waiting would still be sounding.
    bool IsPlaying() const;

private:
    Clock& clock_;
    PlayRecords records_;
    std::vector<PlayRecord> plays_;
    int stops_ = 0;
    int64_t playingUntilMs_ = -1;
};

}  // namespace platform
