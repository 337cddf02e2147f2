// Making a patient's name into the form it is kept in.
#include "common/PatientName.h"

#include "platform/Utf8.h"

namespace host {

namespace {

// Unicode's white space: what a pasted name or a command line may carry
// around or between its words.
bool IsWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// U+FFFD as its own three UTF-8 bytes, to tell one really written in a name from the decoder's
// sign for bad bytes.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr size_t kPrintedCharacters = 60;

}  // namespace

// Copies the characters one by one and holds a blank back until another character follows it, so "
// Anna \t Żak " becomes "Anna Żak", counted as 8 characters.
NormalName NormaliseName(std::string_view given)
{
    NormalName out;
    size_t characters = 0;
    bool blankBefore = false;
    for (size_t pos = 0; pos < given.size();) {
        const size_t start = pos;
        const char32_t c = platform::DecodeUtf8(given, pos);
        if (c == platform::ReplacementCharacter && given.substr(start, pos - start) != kReplacement) {
            return {{}, NameProblem::NotUtf8};
        }
        // Must come before the control check: tabs and line breaks are in both sets, and here they
        // count as blanks, not as a reason to refuse.
        if (IsWhiteSpace(c)) {
            // Still false while nothing has been written, which drops the blanks in front; those
            // at the end are never written.
            blankBefore = !out.text.empty();
            continue;
        }
        if (IsControl(c)) {
            return {{}, NameProblem::ControlCharacter};
        }
        if (blankBefore) {
            out.text += ' ';
            ++characters;
            blankBefore = false;
        }
        out.text.append(given.substr(start, pos - start));
        ++characters;
    }
    if (out.text.empty()) return {{}, NameProblem::Blank};
    // Counted in characters, not bytes, and after tidying, so long runs of blanks do not make a
    // name too long.
    if (characters > kMaxNameCharacters) return {{}, NameProblem::TooLong};
    return out;
}

std::string NameProblemText(NameProblem problem)
{
    switch (problem) {
    case NameProblem::None: break;
    case NameProblem::Blank: return "the name is empty";
    case NameProblem::ControlCharacter: return "the name holds a control character";
    case NameProblem::TooLong: return "the name is longer than " + std::to_string(kMaxNameCharacters) + " characters";
    case NameProblem::NotUtf8: return "the name is not UTF-8 text";
    }
    return {};
}

std::string PrintableName(std::string_view name)
{
    // Escaped before the cut, so the limit counts what is printed, escapes included.
    const std::string shown = platform::EscapeControls(platform::ValidUtf8(name));
    size_t characters = 0;
    for (size_t pos = 0; pos < shown.size(); ++characters) {
        // Reached only when a 61st character exists: a text of exactly 60 stays whole, and the cut
        // falls between characters, not inside a UTF-8 sequence.
        if (characters == kPrintedCharacters) return shown.substr(0, pos) + "…";
        platform::DecodeUtf8(shown, pos);
    }
    return shown;
}

}  // namespace host
