// The files a therapist gives for an own word, made in the test: a photo of
// one colour and a recording of a tone.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hosttest {

/// A baseline JPEG of `width` x `height` pixels, all of colour `rgb`.
void WriteJpeg(const std::string& path, int width, int height, std::array<uint8_t, 3> rgb);

/// A PCM WAV of a 440 Hz tone, `ms` long (16 kHz, mono, 16-bit), whose
/// header declares `lie` times the sound there is.
void WriteWave(const std::string& path, int ms, int lie = 1);

}  // namespace hosttest
