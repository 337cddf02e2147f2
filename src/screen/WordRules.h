// The letter rules of the exercise screen, on CP1250 one-letter texts:
// vowels, the two-letter units, the length of the first syllable, and the
// text of the letters still to write that the letter panel offers.
#pragma once

#include <string>
#include <vector>

namespace screen {

/// a, ą, e, ę, i, o, u, ó, y, compared on the small letter.
bool IsVowel(const std::string& letter);
/// "sz", "cz", "rz", "ch", "dź", "dż", "dz", compared on the small letters.
bool IsTwoLetterUnit(const std::string& first, const std::string& second);
/// Letters of the first syllable of the word (at least 1).
int FirstSyllableLength(const std::vector<std::string>& letters);

/// The letters still to write: for each distinct expected letter (case
/// ignored, in the order of first appearance) its occurrences from there
/// on less the cells written with it. `text` is " " followed by "x; " for
/// one, "x,N " for N of them; `list` gets each letter as often as it remains.
void LetterListText(const std::vector<std::string>& expected, const std::vector<std::string>& written,
                    std::string& text, std::vector<std::string>& list);

}  // namespace screen
