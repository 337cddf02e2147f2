// A sound player that reports every sound started from an archive as a
// "sound" event and hands the play on to the real (or silent) player, so that
// a play with waiting still takes its time.
#pragma once

#include "common/EventSink.h"
#include "platform/SoundPlayer.h"

namespace host {

class ReportingSoundPlayer final : public platform::SoundPlayer {
public:
    ReportingSoundPlayer(platform::SoundPlayer& inner, EventSink& events) : inner_(inner), events_(events) {}

    /// Reports plays that carry an archive entry name (CP1250) and forwards.
    bool Play(const uint8_t* data, size_t size, platform::SoundWait wait, std::string_view label = {}) override;
    void Stop() override { inner_.Stop(); }

private:
    platform::SoundPlayer& inner_;
    EventSink& events_;
};

}  // namespace host
