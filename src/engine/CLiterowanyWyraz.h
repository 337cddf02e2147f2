// A word split into letters: one single-character text per byte (CP1250
// character) of the word, in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CLiterowanyWyraz {
public:
    CLiterowanyWyraz() = default;
    explicit CLiterowanyWyraz(std::string_view word);

    int LetterCount() const { return static_cast<int>(letters.size()); }
    /// The letter at a 0-based position; an empty text outside the word.
    const std::string& LetterAt(int position) const;

    std::vector<std::string> letters;
    std::string word;
};
