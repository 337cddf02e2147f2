// The association spoken by espeak-ng in the voice of the sample material,
// for an own word that has no recording of its own.
#pragma once

#include <cstdint>
#include <string>

#include "words/RecordingImport.h"

namespace host {

/// How long espeak-ng may take before it is stopped.
constexpr int64_t kSpeechTimeLimitMs = 15 * 1000;

/// Runs espeak-ng (no shell; bounded in time and output) on the text and
/// makes its recording as an imported one is made, padded as the sample
/// material is.
RecordingImport SpeakAssociation(const std::string& textUtf8);

/// The same with another program in espeak-ng's place (a name looked for on
/// PATH, or a path) and another time limit.
RecordingImport SpeakAssociationWith(const std::string& textUtf8, const std::string& program, int64_t timeLimitMs);

}  // namespace host
