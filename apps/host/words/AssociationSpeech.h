// The association spoken by espeak-ng in the voice of the sample material,
// for an own word that has no recording of its own.
#pragma once

#include <string>

#include "words/RecordingImport.h"

namespace host {

/// Runs espeak-ng (no shell; bounded in time) on the text.
RecordingImport SpeakAssociation(const std::string& textUtf8);

}  // namespace host
