// Sound output on a real audio device through SDL2 audio.
#include "platform/SdlSoundPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/SdlErrorText.h"

namespace platform {

SdlSoundPlayer::SdlSoundPlayer(Clock& clock, int64_t closeAfterSilenceMs)
    : clock_(clock), closeAfterSilenceMs_(closeAfterSilenceMs)
{}

SdlSoundPlayer::~SdlSoundPlayer()
{
    FinishClosing();
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (audioInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundPlayer::FinishClosing()
{
    if (closer_.joinable()) {
        closer_.join();
    }
}

bool SdlSoundPlayer::OpenDevice()
{
    if (device_ != 0) {
        return true;
    }
    if (triedOpen_ && !available_) {
        return false;
    }
    if (!triedOpen_) {
        triedOpen_ = true;
        SDL_ClearError();  // what is said on failure is about this
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            deviceProblem_ = SdlErrorText("SDL audio could not start");
            return false;
        }
        audioInitialised_ = true;
    }
    SDL_ClearError();
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 2048;
    wanted.callback = &SdlSoundPlayer::FeedDevice;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Opened paused: the caller gives the sound first, then lets it run.
    const auto open = [&] {
        return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    };
    // A device still closing after silence is not waited for: the sound's
    // start would wait out its last buffer. Where the system has one device
    // for one program at a time, the open fails while the other closes, and
    // then the closing is waited for.
    device_ = open();
    if (device_ == 0 && closer_.joinable()) {
        FinishClosing();
        SDL_ClearError();
        device_ = open();
    }
    if (device_ == 0) {
        available_ = false;
        deviceProblem_ = SdlErrorText("no sound device could be opened");
        return false;
    }
    available_ = true;
    deviceProblem_.clear();
    deviceFormat_ = obtained.format;
    deviceChannels_ = obtained.channels;
    deviceRate_ = obtained.freq;
    deviceSilence_ = obtained.silence;
    silentFromMs_ = clock_.TickMs();
    return true;
}

bool SdlSoundPlayer::HasDevice()
{
    if (!triedOpen_) {
        OpenDevice();
    }
    return available_;
}

uint32_t SdlSoundPlayer::QueuedBytes() const
{
    if (device_ == 0) {
        return 0;
    }
    SDL_LockAudioDevice(device_);
    const size_t left = feed_.size() - fed_;
    SDL_UnlockAudioDevice(device_);
    return static_cast<uint32_t>(left);
}

void SdlSoundPlayer::SetFeed(std::vector<uint8_t> bytes)
{
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
    feed_.swap(bytes);
    fed_ = 0;
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
}  // the old bytes are freed here, off the audio thread's lock

void SdlSoundPlayer::SetDeviceTap(DeviceTap tap)
{
    if (device_ != 0) {
        SDL_LockAudioDevice(device_);
    }
    tap_ = std::move(tap);
    if (device_ != 0) {
        SDL_UnlockAudioDevice(device_);
    }
}

void SdlSoundPlayer::FeedDevice(void* player, uint8_t* out, int length)
{
    auto& self = *static_cast<SdlSoundPlayer*>(player);
    const size_t wanted = static_cast<size_t>(std::max(length, 0));
    const size_t count = std::min(wanted, self.feed_.size() - self.fed_);
    if (count > 0) {
        const uint8_t* next = self.feed_.data() + self.fed_;
        std::memcpy(out, next, count);
        if (self.tap_) {
            self.tap_(next, count);
        }
        self.fed_ += count;
    }
    std::memset(out + count, self.deviceSilence_, wanted - count);
}

std::vector<uint8_t> SdlSoundPlayer::ToDeviceFormat(const uint8_t* data, const WaveInfo& info) const
{
    std::vector<uint8_t> converted;
    const SDL_AudioFormat source = info.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioStream* stream = SDL_NewAudioStream(source, static_cast<Uint8>(info.channels), info.sampleRate,
                                                 static_cast<SDL_AudioFormat>(deviceFormat_),
                                                 static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (stream == nullptr) {
        return converted;
    }
    // Whole sample frames only: a truncated last frame is dropped.
    const size_t bytes = info.dataBytes - info.dataBytes % static_cast<size_t>(info.blockAlign);
    if (SDL_AudioStreamPut(stream, data + info.dataOffset, static_cast<int>(bytes)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        converted.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
        converted.resize(static_cast<size_t>(std::max(got, 0)));
    }
    SDL_FreeAudioStream(stream);
    return converted;
}

void SdlSoundPlayer::Stop()
{
    SetFeed({});
    // A sound cut off ends now; silence that had begun goes on counting.
    silentFromMs_ = std::min(silentFromMs_, clock_.TickMs());
}

std::optional<int64_t> SdlSoundPlayer::CloseDueMs() const
{
    if (device_ == 0) {
        return std::nullopt;
    }
    return silentFromMs_ + closeAfterSilenceMs_;
}

void SdlSoundPlayer::CloseIfSilent()
{
    const std::optional<int64_t> due = CloseDueMs();
    const int64_t now = clock_.TickMs();
    if (!due || now < *due) {
        return;
    }
    if (QueuedBytes() > 0) {
        // The device is behind the clock: it still has the sound to play.
        silentFromMs_ = now;
        return;
    }
    // Paused first, so that the audio thread no longer calls FeedDevice:
    // the feed is this thread's alone while the device closes.
    const uint32_t closing = device_;
    SDL_PauseAudioDevice(closing, 1);
    device_ = 0;
    SetFeed({});
    FinishClosing();
    closing_ = true;
    closer_ = std::thread([this, closing] {
        SDL_CloseAudioDevice(closing);
        closing_ = false;
    });
}

bool SdlSoundPlayer::Play(const uint8_t* data, size_t size, SoundWait wait, std::string_view /*label*/)
{
    Stop();
    if (data == nullptr || size == 0) {
        return false;
    }
    const auto info = PlayableWave(data, size);
    if (!info) {
        return false;
    }

    if (!triedOpen_) {
        OpenDevice();  // the first time: whether there is a device, and its format
    }
    if (available_) {
        std::vector<uint8_t> converted = ToDeviceFormat(data, *info);
        // The sound is in place before the device starts (a device closed
        // for silence opens again with it), so the device's first samples
        // are the sound's first: nothing of its beginning is lost.
        SetFeed(std::move(converted));
        if (OpenDevice()) {
            SDL_PauseAudioDevice(device_, 0);
            silentFromMs_ = clock_.TickMs() + info->durationMs;
        } else {
            SetFeed({});
        }
    }

    if (wait == SoundWait::Wait) {
        // The thread is held for the sound's length whether or not a device
        // plays it, so timing is the same with and without speakers.
        clock_.Sleep(info->durationMs);
        Stop();
    }
    return true;
}

}  // namespace platform
