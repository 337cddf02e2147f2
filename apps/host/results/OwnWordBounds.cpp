// The bounds a store holds an own word to.
#include "results/OwnWordBounds.h"

#include "platform/SoundPlayer.h"
#include "platform/Utf8.h"
#include "tarnilo/module.h"

namespace host {

namespace {

/// Well-formed UTF-8 without control characters.
bool IsCleanUtf8(const std::string& text)
{
    // `DecodeUtf8` moves `i` past the sequence it reads, so the loop has no step of its own; `at`
    // keeps where that sequence began.
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = platform::DecodeUtf8(text, i);
        // The replacement character comes back for malformed bytes, but a text may also hold a
        // real U+FFFD. Only the latter is spelled EF BF BD, so comparing the source bytes tells
        // them apart.
        const bool broken = c == platform::ReplacementCharacter && text.compare(at, i - at, "\xEF\xBF\xBD") != 0;
        // Tabs and line ends are refused too, being below 0x20.
        if (broken || c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    }
    return true;
}

// Checks the opening signature only; the picture is not decoded.
bool LooksLikeJpeg(const std::vector<uint8_t>& data)
{
    return data.size() >= 4 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

}  // namespace

std::string OwnWordStoreProblem(const OwnWord& w)
{
    if (w.word.empty() || w.word.size() > kMaxStoredWordBytes || !IsCleanUtf8(w.word)) {
        return "the word is empty, too long or not plain UTF-8 text";
    }
    if (w.association.size() > kMaxStoredAssociationBytes || !IsCleanUtf8(w.association)) {
        return "the association is too long or not plain UTF-8 text";
    }
    // Levels count from 1 and categories from 0; a word without a category passes.
    if (w.level < 1 || w.level > tarnilo::kHighestLevel ||
        (w.category && (*w.category < 0 || *w.category >= kOwnWordCategories))) {
        return "the level or the category does not exist";
    }
    if (!LooksLikeJpeg(w.picture) || w.picture.size() > kMaxStoredPictureBytes || w.pictureWidth < 1 ||
        w.pictureHeight < 1 || w.pictureWidth > kOwnPictureSide || w.pictureHeight > kOwnPictureSide) {
        return "the picture is missing, not a JPEG, larger than " +
               std::to_string(kMaxStoredPictureBytes / (1024 * 1024)) + " MB or over " +
               std::to_string(kOwnPictureSide) + " px a side";
    }
    // A word may come without a recording, but then its stated length must be 0.
    if (w.recording.empty()) {
        if (w.recordingMs != 0) return "the recording is missing";
        return {};
    }
    // The size is tested first, so oversized bytes are never parsed.
    const auto wave = w.recording.size() <= kMaxStoredRecordingBytes
                          ? platform::PlayableWave(w.recording.data(), w.recording.size())
                          : std::nullopt;
    // The length found in the wave and the stated one are each held to the bound: 30000 ms passes,
    // 30001 does not.
    if (!wave || wave->durationMs > kMaxStoredRecordingMs || w.recordingMs < 0 ||
        w.recordingMs > kMaxStoredRecordingMs) {
        return "the recording cannot be played or is longer than " + std::to_string(kMaxStoredRecordingMs / 1000) +
               " s";
    }
    return {};
}

}  // namespace host
