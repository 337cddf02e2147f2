// The letter rules of the exercise screen, on CP1250 one-letter texts:
// vowels, the two-letter units, the length of the first syllable, the text
// of the letters still to write that the letter panel offers, and the
// judgement of a written answer.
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

/// A written letter is the expected one when the two agree on the small
/// letter: case never makes an answer wrong.
bool SameLetter(const std::string& written, const std::string& expected);

/// The judgement of an answer, cell by cell over the letters of the word.
struct AnswerJudgement {
    bool correct = true;
    /// Cells whose letter is not the expected one, from the first.
    std::vector<int> wrongCells;
    /// Cells judged right that become given: letter by letter only (a
    /// whole-word judgement gives no letters).
    std::vector<int> rightCells;
};

/// Judges the written letters against the expected ones (a missing written
/// letter is empty, so wrong). `wholeWord` judges the word as a whole.
AnswerJudgement JudgeAnswer(const std::vector<std::string>& expected, const std::vector<std::string>& written,
                            bool wholeWord);

}  // namespace screen
