// A word split into one-byte letters.
#include "engine/CLiterowanyWyraz.h"

CLiterowanyWyraz::CLiterowanyWyraz(std::string_view word) : word(word)
{
    // One string per byte, so LetterCount and positions count bytes of the word.
    letters.reserve(word.size());
    for (const char c : word) letters.emplace_back(1, c);
}

const std::string& CLiterowanyWyraz::LetterAt(int position) const
{
    // Static because the result is a reference that must outlive the call.
    static const std::string none;
    if (position < 0 || position >= LetterCount()) return none;
    return letters[static_cast<size_t>(position)];
}
