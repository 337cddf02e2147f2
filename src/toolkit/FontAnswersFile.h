// The font lookup's answers kept between runs, with the stamp of what
// fontconfig's answers depended on when they were given: a text file of
// tab-separated lines after a version line, written whole or not at all, for
// its owner only.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "toolkit/FontFile.h"
#include "toolkit/FontconfigStamp.h"

namespace tk {

struct FontQuestion {
    std::string family;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const FontQuestion&) const = default;
};

struct FontAnswer {
    FontFile font;
    PathState file;  // the font file when it was answered
};

struct FontAnswers {
    FontconfigStamp stamp;
    std::map<FontQuestion, FontAnswer> answers;

    /// True when the stamp holds and every answered file is as it was.
    bool StillTrue() const;
};

class FontAnswersFile {
public:
    /// Larger files are not read.
    static constexpr size_t kMaxBytes = 256 * 1024;

    explicit FontAnswersFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// What the file holds; nothing when it is missing, larger than
    /// kMaxBytes, not a regular file of the user's own that only the user
    /// may write (a link in its place is not followed), of another format or
    /// version, or damaged anywhere.
    std::optional<FontAnswers> Read() const;

    /// Writes the answers into a new file beside it and renames that over
    /// it; its folder is made (or tightened) for its owner alone. An answer
    /// whose family or path cannot be written in the format is left out;
    /// false (and the file as it was) when the stamp cannot be, or the
    /// writing fails.
    bool Write(const FontAnswers& answers) const;

private:
    std::filesystem::path path_;
};

}  // namespace tk
