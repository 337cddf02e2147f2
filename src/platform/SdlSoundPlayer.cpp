// Sound output on a real audio device through SDL2 audio.
#include "platform/SdlSoundPlayer.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace platform {

namespace {

// SDL's last error as one line (`what` failed when SDL says nothing).
std::string Reason(const char* what)
{
    std::string text = SDL_GetError();
    if (text.empty()) {
        text = what;
    }
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(Clock& clock) : clock_(clock) {}

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (audioInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlSoundPlayer::OpenDevice()
{
    if (triedOpen_) {
        return device_ != 0;
    }
    triedOpen_ = true;
    SDL_ClearError();  // what is said on failure is about this
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        deviceProblem_ = Reason("SDL audio could not start");
        return false;
    }
    audioInitialised_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 2048;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        deviceProblem_ = Reason("no sound device could be opened");
        return false;
    }
    deviceFormat_ = obtained.format;
    deviceChannels_ = obtained.channels;
    deviceRate_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlSoundPlayer::HasDevice()
{
    return OpenDevice();
}

uint32_t SdlSoundPlayer::QueuedBytes() const
{
    return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0;
}

void SdlSoundPlayer::Stop()
{
    if (device_ != 0) {
        SDL_ClearQueuedAudio(device_);
    }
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

    if (OpenDevice()) {
        const SDL_AudioFormat source = info->bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
        SDL_AudioStream* stream = SDL_NewAudioStream(source, static_cast<Uint8>(info->channels), info->sampleRate,
                                                     static_cast<SDL_AudioFormat>(deviceFormat_),
                                                     static_cast<Uint8>(deviceChannels_), deviceRate_);
        if (stream != nullptr) {
            // Whole sample frames only: a truncated last frame is dropped.
            size_t bytes = info->dataBytes - info->dataBytes % static_cast<size_t>(info->blockAlign);
            if (SDL_AudioStreamPut(stream, data + info->dataOffset, static_cast<int>(bytes)) == 0 &&
                SDL_AudioStreamFlush(stream) == 0) {
                std::vector<uint8_t> converted(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
                const int got = SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
                if (got > 0) {
                    SDL_QueueAudio(device_, converted.data(), static_cast<Uint32>(got));
                }
            }
            SDL_FreeAudioStream(stream);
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
