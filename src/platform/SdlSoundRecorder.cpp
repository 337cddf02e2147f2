// The microphone through SDL2's audio capture.
#include "platform/SdlSoundRecorder.h"

#include <SDL.h>

#include "platform/SdlErrorText.h"

namespace platform {

SdlSoundRecorder::SdlSoundRecorder() = default;

SdlSoundRecorder::~SdlSoundRecorder()
{
    Stop();
    if (audioInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlSoundRecorder::Start(std::string& error)
{
    Stop();
    {
        const std::lock_guard<std::mutex> guard(lock_);
        samples_.Clear();
    }
    SDL_ClearError();  // what is said on failure is about this
    // SDL counts the audio subsystem's users: the player's and ours are
    // independent.
    if (!audioInitialised_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = "Nie można włączyć mikrofonu: dźwięk nie działa (" + SdlErrorText("SDL audio could not start") +
                    ").";
            return false;
        }
        audioInitialised_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // about 23 ms: the level meter follows the voice
    wanted.callback = &SdlSoundRecorder::Gather;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts the device's own format to this one.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    if (device_ == 0) {
        error = "Nie można włączyć mikrofonu: nie znaleziono urządzenia do nagrywania (" +
                SdlErrorText("no capture device") + ").";
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSoundRecorder::Stop()
{
    if (device_ != 0) {
        // Returns once the audio thread has ended: nothing is gathered after.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

void SdlSoundRecorder::Gather(void* recorder, uint8_t* in, int length)
{
    auto& self = *static_cast<SdlSoundRecorder*>(recorder);
    const auto count = static_cast<size_t>(length > 0 ? length : 0) / sizeof(int16_t);
    const std::lock_guard<std::mutex> guard(self.lock_);
    self.samples_.Add(reinterpret_cast<const int16_t*>(in), count);
}

float SdlSoundRecorder::Level() const
{
    if (device_ == 0) {
        return 0.0f;
    }
    const std::lock_guard<std::mutex> guard(lock_);
    return samples_.Level();
}

std::vector<int16_t> SdlSoundRecorder::Samples() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return samples_.Samples();
}

}  // namespace platform
