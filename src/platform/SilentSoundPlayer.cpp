// The silent sound player: records each play and keeps time as a real
// player would.
#include "platform/SilentSoundPlayer.h"

#include <utility>

namespace platform {

bool SilentSoundPlayer::Play(const uint8_t* data, size_t size, SoundWait wait, std::string_view label)
{
    PlayRecord record;
    record.label = std::string(label);
    record.size = data == nullptr ? 0 : size;
    record.wait = wait;
    record.startTickMs = clock_.TickMs();
    const std::optional<WaveInfo> info = PlayableWave(data, size);
    record.valid = info.has_value();
    record.durationMs = info ? info->durationMs : 0;
    const int64_t durationMs = record.durationMs;
    const int64_t startTickMs = record.startTickMs;
    if (records_ == PlayRecords::Keep) {
        plays_.push_back(std::move(record));
    }

    if (!info) {
        // Playing nothing is how the sound that plays is stopped.
        Stop();
        return false;
    }
    if (IsPlaying()) {
        Stop();
    }
    playingUntilMs_ = -1;
    if (wait == SoundWait::Wait) {
        clock_.Sleep(durationMs);
    } else {
        playingUntilMs_ = startTickMs + durationMs;
    }
    return true;
}

void SilentSoundPlayer::Stop()
{
    ++stops_;
    playingUntilMs_ = -1;
}

bool SilentSoundPlayer::IsPlaying() const
{
    return playingUntilMs_ >= 0 && clock_.TickMs() < playingUntilMs_;
}

}  // namespace platform
