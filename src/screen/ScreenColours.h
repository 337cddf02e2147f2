// Colours the exercise screen's files share: the frames of the letter cells
// and of the word.
#pragma once

#include "toolkit/Types.h"

namespace screen {

/// The frame of the cell that takes the next letter.
constexpr tk::TColor MarkerYellow = tk::RGB(255, 232, 48);
/// That frame while the letter panel has the input.
constexpr tk::TColor MarkerOlive = tk::RGB(198, 198, 0);
/// The frame of a word judged right.
constexpr tk::TColor JudgedGreen = tk::RGB(23, 198, 19);

}  // namespace screen
