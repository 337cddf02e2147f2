// Lines of the module's definition file as the composer of own material
// reads and writes them (code page 1250): which standard lines open a
// section or make a noun, and with which word; and the line that gives an
// own word exactly its word, picture and association in a section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The longest token the module reads (a longer one makes it skip the line).
inline constexpr size_t kMaxTokenBytes = 39;

struct DefinitionLineInfo {
    enum class Kind {
        Other,   // blank, skipped or ignored: makes no noun
        Header,  // opens a section
        Noun,    // makes a noun in the current section
    };
    Kind kind = Kind::Other;
    std::string word;  // of a noun line
};

/// What the line does in section `section` (-1 before the first header).
DefinitionLineInfo ReadDefinitionLine(std::string_view line, int section);

struct OwnNounLine {
    std::string line;            // without its line feed
    std::string recordingEntry;  // the archive entry its association's recording is played from
};

/// The line for an own word in a section: `word` a run of letters,
/// `associationWords` 0 to 7 words (none of them "-", without blanks,
/// brackets, slashes, backslashes, commas or underscores), `pictureName`
/// the name of its picture entry under "fot\" (without ".jpg").
OwnNounLine WriteOwnNounLine(int section, const std::string& word, const std::vector<std::string>& associationWords,
                             const std::string& pictureName);

}  // namespace host
