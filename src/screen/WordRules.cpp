// The letter rules of the exercise screen.
#include "screen/WordRules.h"

#include <array>

#include "platform/Cp1250.h"
#include "platform/PolishText.h"

using platform::Pl;

namespace screen {

namespace {

// The letter comparisons below go through this one conversion, so upper and lower case count as
// equal, Polish letters included.
std::string Small(const std::string& letter)
{
    return platform::LowerCaseCp1250(letter);
}

}  // namespace

// Compares the whole string, so an empty cell or a pair of letters is not a vowel. The Polish
// vowels are converted to CP1250 to match the bytes of the words.
bool IsVowel(const std::string& letter)
{
    static const std::array<std::string, 9> vowels = {"a", Pl("ą"), "e", Pl("ę"), "i", "o", "u", Pl("ó"), "y"};
    const std::string small = Small(letter);
    for (const std::string& v : vowels) {
        if (small == v) return true;
    }
    return false;
}

bool IsTwoLetterUnit(const std::string& first, const std::string& second)
{
    static const std::array<std::string, 7> units = {"sz", "cz", "rz", "ch", Pl("dź"), Pl("dż"), "dz"};
    const std::string pair = Small(first) + Small(second);
    for (const std::string& u : units) {
        if (pair == u) return true;
    }
    return false;
}

// Looks for the start of the second vowel group and cuts before the consonant in front of it:
// "matka" gives 3 ("mat"). Never returns 0, even for an empty word, so callers must cap the
// result.
int FirstSyllableLength(const std::vector<std::string>& letters)
{
    const int n = static_cast<int>(letters.size());
    const auto at = [&letters](int i) -> const std::string& { return letters[static_cast<size_t>(i)]; };
    std::string prev;
    int lastVowel = -1;
    int groups = 0;
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const bool vowel = IsVowel(at(i));
        // "ia", "ie", ... and "au" stay one group of vowels.
        if (vowel && !(prev == "i" || (prev == "a" && at(i) == "u"))) ++groups;
        if (groups == 2) {
            m = i - 1;
            // A two-letter unit is not split: in "kasza" the cut moves from 3 to 2, giving "ka".
            if (i >= 2 && IsTwoLetterUnit(at(i - 2), at(i - 1))) m = i - 2;
            // Two vowels side by side have no consonant between them, so the step back is undone:
            // "teatr" gives 2 ("te").
            if (i == lastVowel + 1) m += 1;
            break;
        }
        prev = at(i);
        if (vowel) lastVowel = i;
    }
    // Reached with m still 0 when there is no second vowel group: "kot" gives 1, "szal" gives 2.
    if (m == 0) m = n >= 2 && IsTwoLetterUnit(at(0), at(1)) ? 2 : 1;
    return m;
}

// Lists the letters still to be written, in order of first appearance. For "mama" with one "m"
// written, the text is " m; a,2 " and the list holds m, a, a.
void LetterListText(const std::vector<std::string>& expected, const std::vector<std::string>& written,
                    std::string& text, std::vector<std::string>& list)
{
    text = " ";
    list.clear();
    std::vector<std::string> taken;
    for (size_t p = 0; p < expected.size(); ++p) {
        const std::string letter = Small(expected[p]);
        bool seen = false;
        for (const std::string& t : taken) seen = seen || t == letter;
        if (seen) continue;
        taken.push_back(letter);
        int remaining = 0;
        for (size_t q = p; q < expected.size(); ++q) {
            if (Small(expected[q]) == letter) ++remaining;
        }
        // Surplus copies can push the count below zero; the letter then appears in neither the
        // text nor the list.
        for (const std::string& w : written) {
            if (!w.empty() && Small(w) == letter) --remaining;
        }
        if (remaining == 1) {
            text += expected[p] + "; ";
        } else if (remaining >= 2) {
            text += expected[p] + "," + std::to_string(remaining) + " ";
        }
        for (int r = 0; r < remaining; ++r) list.push_back(expected[p]);
    }
}

bool SameLetter(const std::string& written, const std::string& expected)
{
    return Small(written) == Small(expected);
}

// An empty or missing letter counts as wrong. For "kot" with the middle cell empty, wrongCells is
// {1} and rightCells is {0, 2}; with wholeWord set, rightCells stays empty.
AnswerJudgement JudgeAnswer(const std::vector<std::string>& expected, const std::vector<std::string>& written,
                            bool wholeWord)
{
    AnswerJudgement judgement;
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string none;
        const std::string& letter = i < written.size() ? written[i] : none;
        if (!SameLetter(letter, expected[i])) {
            judgement.correct = false;
            judgement.wrongCells.push_back(static_cast<int>(i));
        } else if (!wholeWord) {
            judgement.rightCells.push_back(static_cast<int>(i));
        }
    }
    return judgement;
}

}  // namespace screen
