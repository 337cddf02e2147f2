// The own word's check: what the patient can write and the screen can show,
// what the definition file can carry. Each refusal names the character,
// the word or the number that is in the way.
//
// The longest word. The exercise screen lays the word out as a row of
// letter cells, one per letter, and it has 15 of them; a longer word has
// no cells for its last letters (the material reader skips such a word).
// Fifteen letters are shown whole on every screen from 640x480 to
// 1920x1080: the layout makes the cells and their font smaller until the
// row, with the association beside it, fits in 19/20 of the screen's width.
// With fifteen letters and an association that ends with cells of 1/36 of
// the width (17 px at 640, 53 px at 1920) and a letter size of 1/44 of the
// height, so the row never leaves the screen and each letter keeps a cell
// of its own. Nothing shorter is imposed: the shrinking is the same that a
// fifteen-letter word of the standard material gets.
#include "words/OwnWordCheck.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/OwnWord.h"
#include "platform/Cp1250.h"
#include "platform/Utf8.h"
#include "results/OwnWordBounds.h"
#include "tarnilo/module.h"
#include "words/RecordingImport.h"

namespace host {

static_assert(kMaxStoredRecordingMs == kMaxOwnRecordingMs, "a store takes every recording the import makes");

namespace {

/// One character of the text with its bytes.
struct Character {
    char32_t code;
    std::string_view bytes;
};

/// The characters of UTF-8 text; nothing when it is not UTF-8.
std::optional<std::vector<Character>> Characters(std::string_view text)
{
    std::vector<Character> out;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t code = platform::DecodeUtf8(text, i);
        const std::string_view bytes = text.substr(at, i - at);
        if (code == platform::ReplacementCharacter && bytes != "\xEF\xBF\xBD") return std::nullopt;
        out.push_back({code, bytes});
    }
    return out;
}

std::string CodePoint(char32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

/// A character one cannot see on its own: white space other than the
/// blank, marks that join the letter before, and format characters.
bool IsInvisible(char32_t c)
{
    return c == 0xA0 || (c >= 0x300 && c <= 0x36F) || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF;
}

/// The character as the messages show it: itself in quotes, with its code
/// when it is not plain ASCII; only its code when it cannot be seen.
std::string Shown(const Character& c, const char* open, const char* close)
{
    if (IsControl(c.code) || IsInvisible(c.code)) return CodePoint(c.code);
    std::string out = std::string(open) + std::string(c.bytes) + close;
    if (c.code >= 0x80) out += " (" + CodePoint(c.code) + ")";
    return out;
}
std::string Polish(const Character& c)
{
    return Shown(c, "„", "”");
}
std::string English(const Character& c)
{
    return Shown(c, "\"", "\"");
}

/// The letters of the letter panel: the Latin letters without q, v and x,
/// and the Polish ones, small and capital (the keyboard writes them all).
bool IsPanelLetter(char32_t c)
{
    const char32_t lower = c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (lower >= 'a' && lower <= 'z') return lower != 'q' && lower != 'v' && lower != 'x';
    static constexpr char32_t polish[] = {U'ą', U'ć', U'ę', U'ł', U'ń', U'ó', U'ś', U'ź', U'ż',
                                          U'Ą', U'Ć', U'Ę', U'Ł', U'Ń', U'Ó', U'Ś', U'Ź', U'Ż'};
    for (char32_t p : polish) {
        if (c == p) return true;
    }
    return false;
}

bool IsLetterOffThePanel(char32_t c)
{
    return c == 'q' || c == 'v' || c == 'x' || c == 'Q' || c == 'V' || c == 'X';
}

Refusal NotUtf8(const char* what, const char* whatEnglish)
{
    return {std::string(what) + " zawiera bajty, które nie są tekstem (UTF-8).",
            std::string(whatEnglish) + " is not valid UTF-8 text"};
}

bool InCp1250(const Character& c)
{
    return c.code == '?' || platform::Utf8ToCp1250(c.bytes) != "?";
}

}  // namespace

std::optional<Refusal> CheckOwnWord(std::string_view wordUtf8)
{
    const auto characters = Characters(wordUtf8);
    if (!characters) return NotUtf8("Słowo", "the word");
    if (characters->empty()) return Refusal{"Wpisz słowo.", "the word is empty"};
    for (const Character& c : *characters) {
        if (c.code == ' ') {
            return Refusal{"Słowo musi być jednym wyrazem, bez spacji.", "the word holds a space: one word only"};
        }
        if (IsControl(c.code)) {
            return Refusal{"Słowo zawiera znak sterujący " + Polish(c) + ".",
                           "the word holds the control character " + English(c)};
        }
        if (IsLetterOffThePanel(c.code)) {
            return Refusal{"Litery " + Polish(c) +
                               " nie ma na planszy liter ćwiczenia, więc pacjent nie mógłby jej tam napisać.",
                           "the letter " + English(c) + " is not on the exercise's letter panel"};
        }
        if (!IsPanelLetter(c.code)) {
            return Refusal{"Znaku " + Polish(c) +
                               " nie da się napisać w ćwiczeniu: słowo może mieć tylko litery, także polskie (bez q, "
                               "v i x).",
                           "the word holds " + English(c) +
                               ", which the exercise cannot write (letters only: a to z without q, v and x, and ą ć "
                               "ę ł ń ó ś ź ż)"};
        }
    }
    if (characters->size() > kMaxOwnWordLetters) {
        const std::string n = std::to_string(characters->size()), most = std::to_string(kMaxOwnWordLetters);
        return Refusal{"Słowo jest za długie (liter: " + n + "): ćwiczenie pokazuje najwyżej " + most + " liter.",
                       "the word has " + n + " letters; the exercise shows at most " + most};
    }
    return std::nullopt;
}

std::optional<Refusal> CheckAssociation(std::string_view textUtf8)
{
    if (textUtf8.empty()) return std::nullopt;
    const auto characters = Characters(textUtf8);
    if (!characters) return NotUtf8("Skojarzenie", "the association");
    // The characters first, so that the refusal names the one in the way.
    for (const Character& c : *characters) {
        if (IsControl(c.code)) {
            return Refusal{"Skojarzenie zawiera znak sterujący " + Polish(c) + ".",
                           "the association holds the control character " + English(c)};
        }
        if (c.code != ' ' && IsInvisible(c.code)) {
            return Refusal{"Skojarzenie zawiera niewidoczny znak " + Polish(c) + "; słowa oddziela zwykła spacja.",
                           "the association holds the invisible character " + English(c) +
                               "; words are separated by plain spaces"};
        }
        if (c.code < 0x80 && std::string_view("()/\\,_").find(static_cast<char>(c.code)) != std::string_view::npos) {
            return Refusal{"Znaku " + Polish(c) + " nie może być w skojarzeniu (ani żadnego z: ( ) / \\ , _).",
                           "the association holds " + English(c) + ", which it cannot (nor any of ( ) / \\ , _)"};
        }
        if (!InCp1250(c)) {
            return Refusal{"Znaku " + Polish(c) + " nie da się zapisać w materiale ćwiczenia.",
                           "the association holds " + English(c) + ", which the exercise's material cannot hold"};
        }
    }
    if (textUtf8.front() == ' ' || textUtf8.back() == ' ' || textUtf8.find("  ") != std::string_view::npos) {
        return Refusal{"W skojarzeniu słowa oddziela jedna spacja, bez spacji na początku i na końcu.",
                       "the association's words are separated by single spaces, with none at its ends"};
    }
    size_t words = 0;
    for (size_t start = 0; start <= textUtf8.size();) {
        const size_t end = std::min(textUtf8.find(' ', start), textUtf8.size());
        const std::string_view word = textUtf8.substr(start, end - start);
        ++words;
        if (word == "-") {
            return Refusal{"Sam myślnik „-” nie może być słowem skojarzenia.",
                           "the association holds \"-\" as a word of its own, which it cannot"};
        }
        if (platform::Utf8ToCp1250(word).size() > kMaxAssociationWordBytes) {
            const std::string most = std::to_string(kMaxAssociationWordBytes);
            return Refusal{"Słowo „" + std::string(word) + "” jest za długie: słowo skojarzenia ma najwyżej " + most +
                               " liter.",
                           "the association's word \"" + std::string(word) + "\" is longer than " + most + " letters"};
        }
        start = end + 1;
    }
    if (words > kMaxAssociationWords) {
        const std::string n = std::to_string(words), most = std::to_string(kMaxAssociationWords);
        return Refusal{"Skojarzenie jest za długie (słów: " + n + "): może mieć najwyżej " + most + " słów.",
                       "the association has " + n + " words; it may have at most " + most};
    }
    return std::nullopt;
}

std::optional<Refusal> CheckPlacement(int level, std::optional<int> category)
{
    const std::string highest = std::to_string(tarnilo::kHighestLevel);
    if (level < 1 || level > tarnilo::kHighestLevel) {
        return Refusal{"Poziom " + std::to_string(level) + " nie istnieje: poziomy są od 1 do " + highest + ".",
                       "there is no level " + std::to_string(level) + " (the levels are 1 to " + highest + ")"};
    }
    if (category && (*category < 0 || *category >= kOwnWordCategories)) {
        const std::string count = std::to_string(kOwnWordCategories);
        return Refusal{"Nie ma takiej kategorii: kategorii jest " + count + ".",
                       "there is no category " + std::to_string(*category) + " (the categories are 0 to " +
                           std::to_string(kOwnWordCategories - 1) + ")"};
    }
    return std::nullopt;
}

}  // namespace host
