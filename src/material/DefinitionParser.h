// The reader of the definition file: splits each line into tokens, decides
// whether it opens a section or holds a noun, and builds the noun with its
// descriptions in the form that the current section's kind prescribes.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string_view>
#include <vector>

#include "material/BrevantoClasses.h"
#include "tarnilo/module.h"

/// What became of one line of the definition file.
enum class DefinitionLine {
    Blank,         // no tokens
    Header,        // "POZIOM" or "ZESTAWY": a new section
    Noun,          // a noun was added
    DashIgnored,   // a dash line in a section whose kind takes none
    NoSection,     // skipped: a noun line before the first section header
    TooFewTokens,  // skipped: fewer counted tokens than its form reaches back for
    TokenTooLong,  // skipped: a token longer than MaxTokenBytes
    LineTooLong,   // skipped: longer than MaxLineChars
    WordTooLong,   // skipped: a word longer than MaxWordLetters
};

struct DefinitionLineResult {
    DefinitionLine kind = DefinitionLine::Blank;
    /// The section the line went to (or would have gone to), or -1.
    int section = -1;
    /// The position in its section of the noun that the line added, or -1.
    int nounIndex = -1;
};

class DefinitionParser {
public:
    static constexpr size_t MaxTokens = 10;
    static constexpr size_t MaxTokenBytes = 39;
    static constexpr size_t MaxLineChars = 9998;
    /// The screen has this many letter cells.
    static constexpr size_t MaxWordLetters = 15;
    /// The highest level and the number of categories of the settings panel;
    /// the kinds of the sections follow from them.
    static constexpr int HighestLevel = tarnilo::kHighestLevel;
    static constexpr int CategoryCount = 27;

    using Observer = std::function<void(int lineNumber, const DefinitionLineResult& result)>;

    /// Appends to `sections`, which the caller owns.
    explicit DefinitionParser(std::vector<CPoziom>& sections) : sections_(sections) {}

    /// Treats one line (without its line feed).
    DefinitionLineResult ParseLine(std::string_view line);
    /// Reads every line up to the end of the stream, also a last line without
    /// a line feed; the observer sees each line's number (from 1) and outcome.
    /// Throws std::ios_base::failure when the stream breaks down.
    void ReadAll(std::istream& in, const Observer& observer = {});

private:
    std::vector<CPoziom>& sections_;
};
