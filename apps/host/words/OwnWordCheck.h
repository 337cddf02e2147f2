// What an own word may be: letters the keyboard and the letter panel can
// write, within what the exercise screen can show; an association the
// definition file can carry; a level and a category that exist.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "words/Refusal.h"

namespace host {

/// The most letters an own word may have: the exercise screen has a cell
/// for each letter of the word and 15 cells (OwnWordCheck.cpp says why every
/// screen shows them).
constexpr size_t kMaxOwnWordLetters = 15;
/// An association is at most this many words, each at most this many bytes
/// in the material's code page, as the definition file carries them.
constexpr size_t kMaxAssociationWords = 7;
constexpr size_t kMaxAssociationWordBytes = 39;

/// Nothing when the word can be trained; otherwise why not.
std::optional<Refusal> CheckOwnWord(std::string_view wordUtf8);
/// Nothing when the association (may be empty) can be shown and spoken.
std::optional<Refusal> CheckAssociation(std::string_view textUtf8);
/// Nothing for a level of 1 to 43 and a category of 0 to 26 (or none).
std::optional<Refusal> CheckPlacement(int level, std::optional<int> category);

}  // namespace host
