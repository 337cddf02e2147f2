// The form a patient's name is kept in. A name is made into it once, where
// it comes in (the window's name field, --patient, a history imported),
// before its comparison form (NameKey) is made and before it reaches a
// store, the journal or the output.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

/// The longest name, in characters. Both stores hold it in their unique
/// index of names: at most 4 bytes a character in UTF-8, 800 bytes, well
/// below the about 2,700 bytes a PostgreSQL index row can take.
inline constexpr size_t kMaxNameCharacters = 200;

/// Why a name cannot be a patient's.
enum class NameProblem {
    None,
    Blank,             // nothing but white space, or nothing at all
    ControlCharacter,  // a control character that is not white space
    TooLong,           // over kMaxNameCharacters, once its white space is tidied
    NotUtf8,           // bytes that are no UTF-8 text
};

struct NormalName {
    std::string text;  // the name as it is kept; empty when it is refused
    NameProblem problem = NameProblem::None;

    bool Accepted() const { return problem == NameProblem::None; }
};

/// The name as it is kept: white space (blanks, tabs, line breaks, no-break
/// and other Unicode spaces) dropped around it and every run of it inside
/// made one blank. Refused when nothing is left, when it holds another
/// control character, when it is not UTF-8, or when it is longer than
/// kMaxNameCharacters.
NormalName NormaliseName(std::string_view given);

/// Why the name is refused, as a phrase for the command line and the import
/// ("the name holds a control character").
std::string NameProblemText(NameProblem problem);

/// A name as it may be printed on a terminal: invalid bytes replaced,
/// control characters escaped, cut after 60 characters.
std::string PrintableName(std::string_view name);

}  // namespace host
