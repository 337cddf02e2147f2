// What a results store takes of an own word: bounds that keep one word's
// row within reason whoever calls (the window, the command line, a script),
// refused whole rather than cut. The word check (words/OwnWordCheck.h) is
// stricter about the texts; these hold for any caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/OwnWord.h"
#include "common/PatientName.h"
#include "platform/SoundLimits.h"

namespace host {

/// The word and the association, in UTF-8 bytes: the word is held in a
/// unique index as a name is; an association of seven words of 39
/// characters is far below its bound.
inline constexpr size_t kMaxStoredWordBytes = 4 * kMaxNameCharacters;
inline constexpr size_t kMaxStoredAssociationBytes = 4 * 1024;
/// A JPEG of at most kOwnPictureSide a side is a few hundred kilobytes;
/// a few megabytes leave room for any quality.
inline constexpr size_t kMaxStoredPictureBytes = 4 * 1024 * 1024;
/// The longest own recording, and its bytes: that much sound at the
/// players' highest rate and channels, 16 bits, with room for the header's
/// chunks.
inline constexpr int64_t kMaxStoredRecordingMs = 30 * 1000;
inline constexpr size_t kMaxStoredRecordingBytes = static_cast<size_t>(kMaxStoredRecordingMs / 1000) *
                                                       platform::kMaxSampleRate * platform::kMaxChannels * 2 +
                                                   64 * 1024;

/// Why a store does not take the word (in English, for the store's error);
/// empty when it does.
std::string OwnWordStoreProblem(const OwnWord& word);

}  // namespace host
