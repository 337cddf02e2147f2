// An association's recording as the exercise plays it: from a WAV file
// within the players' bounds, or from the microphone's samples, silence
// trimmed at both ends, at most kMaxOwnRecordingMs long, as a plain PCM WAVE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "words/Refusal.h"

namespace host {

constexpr int64_t kMaxOwnRecordingMs = 30 * 1000;

struct ImportedRecording {
    std::vector<uint8_t> wave;  // RIFF WAVE, PCM
    int64_t durationMs = 0;
};

using RecordingImport = std::variant<ImportedRecording, Refusal>;

/// A WAV file's samples, made mono 16-bit, at their own rate.
struct DecodedRecording {
    std::vector<int16_t> samples;
    int sampleRate = 0;
};

/// The samples of a WAV within the players' bounds and whole (a header
/// that announces more than the file holds is refused); nothing trimmed.
std::variant<DecodedRecording, Refusal> DecodeRecording(const uint8_t* data, size_t size);

RecordingImport ImportRecording(const uint8_t* data, size_t size);
RecordingImport ImportRecordingFile(const std::string& path);
/// Mono 16-bit samples from the microphone at `sampleRate`.
RecordingImport RecordingFromSamples(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace host
