// Reading and writing the kept font answers. The format:
//   tarnilo font answers<TAB>1
//   env<TAB>NAME<TAB>0                      (not set)
//   env<TAB>NAME<TAB>1<TAB>VALUE
//   path<TAB>EXISTS<TAB>MTIME_NS<TAB>SIZE<TAB>PATH
//   answer<TAB>FAMILY<TAB>BOLD<TAB>ITALIC<TAB>PATH<TAB>BOLD_FACE<TAB>ITALIC_FACE<TAB>EXISTS<TAB>MTIME_NS<TAB>SIZE
//   end
// Flags are 0 or 1; no field holds a tab or a line break. Anything else
// anywhere makes the whole file unusable.
#include "toolkit/FontAnswersFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace tk {

namespace {

// Turns font answers into lines of tab-separated text and back. Write builds the whole text before
// it touches the disk, then prepares the folder and replaces the file. Read takes the bytes
// through ReadOwnFile and hands them to Parse, which gives either a complete set of answers or
// nothing. Read does not compare the answers with the present state of the system; StillTrue does
// that as a separate step.
constexpr std::string_view kHeader = "tarnilo font answers\t1";

// The format has no escapes, so a tab or line break inside a field would shift the fields after it
// or split the line.
bool Writable(std::string_view field)
{
    return field.find_first_of("\t\n") == std::string_view::npos;
}

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

/// "EXISTS<TAB>MTIME_NS<TAB>SIZE" of a path's state.
std::string StateFields(const PathState& state)
{
    return Flag(state.exists) + "\t" + std::to_string(state.mtimeNs) + "\t" + std::to_string(state.size);
}

std::optional<std::string> Text(const FontAnswers& answers)
{
    std::string text(kHeader);
    text += "\n";
    for (const EnvironmentValue& env : answers.stamp.environment) {
        // A stamp entry that cannot be written stops the whole text: leaving it out would make the
        // stamp check less than it should. An answer below is merely skipped, which loses that one
        // answer.
        if (!Writable(env.name) || (env.value && !Writable(*env.value))) return std::nullopt;
        // The flag keeps an unset variable apart from one set to an empty value, which still has
        // its fourth field.
        text += "env\t" + env.name + (env.value ? "\t1\t" + *env.value : "\t0") + "\n";
    }
    for (const PathState& path : answers.stamp.paths) {
        if (!Writable(path.path)) return std::nullopt;
        text += "path\t" + StateFields(path) + "\t" + path.path + "\n";
    }
    for (const auto& [question, answer] : answers.answers) {
        if (!Writable(question.family) || !Writable(answer.font.path)) continue;
        text += "answer\t" + question.family + "\t" + Flag(question.bold) + "\t" + Flag(question.italic) + "\t" +
                answer.font.path + "\t" + Flag(answer.font.boldFace) + "\t" + Flag(answer.font.italicFace) + "\t" +
                StateFields(answer.file) + "\n";
    }
    return text + "end\n";
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // Empty parts are kept, and even an empty text gives one part, so ParseLine can read f[0]
        // unchecked. The parts are views into the text, which must outlive them.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool ParseFlag(std::string_view field, bool& value)
{
    if (field != "0" && field != "1") return false;
    value = field == "1";
    return true;
}

bool ParseNumber(std::string_view field, int64_t& value)
{
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // The number must fill the field: "12x" stops early and is refused, as is a value too large
    // for 64 bits.
    return !field.empty() && error == std::errc() && stop == end;
}

/// The state in three fields; a missing path has no time and no size.
bool ParseState(const std::string_view* fields, PathState& state)
{
    return ParseFlag(fields[0], state.exists) && ParseNumber(fields[1], state.mtimeNs) &&
           ParseNumber(fields[2], state.size) && state.size >= 0 &&
           (state.exists || (state.mtimeNs == 0 && state.size == 0));
}

bool ParseLine(const std::vector<std::string_view>& f, FontAnswers& answers)
{
    if (f[0] == "env" && (f.size() == 3 || f.size() == 4)) {
        EnvironmentValue env{std::string(f[1]), std::nullopt};
        bool set = false;
        // Flag and field count must agree: 0 goes with three fields, 1 with four.
        if (!ParseFlag(f[2], set) || set != (f.size() == 4)) return false;
        if (set) env.value = std::string(f[3]);
        answers.stamp.environment.push_back(std::move(env));
        return true;
    }
    if (f[0] == "path" && f.size() == 5) {
        PathState state;
        state.path = std::string(f[4]);
        // ParseState reads three fields from the pointer on, here f[1] to f[3]; the count test
        // above guarantees they exist.
        if (!ParseState(&f[1], state)) return false;
        answers.stamp.paths.push_back(std::move(state));
        return true;
    }
    if (f[0] == "answer" && f.size() == 10) {
        FontQuestion question{std::string(f[1])};
        FontAnswer answer;
        answer.font.path = std::string(f[4]);
        // The line holds the path once; the font and the file state share it.
        answer.file.path = answer.font.path;
        if (!ParseFlag(f[2], question.bold) || !ParseFlag(f[3], question.italic) ||
            !ParseFlag(f[5], answer.font.boldFace) || !ParseFlag(f[6], answer.font.italicFace) ||
            !ParseState(&f[7], answer.file))
            return false;
        // emplace refuses a question already present, so a repeated one makes the file unusable
        // instead of one answer silently winning.
        return answers.answers.emplace(std::move(question), std::move(answer)).second;
    }
    return false;
}

std::optional<FontAnswers> Parse(std::string_view text)
{
    // The last line break is cut off before splitting, or the final part would be empty and "end"
    // would not be last.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    const std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
    // The closing "end" shows that the text is complete; a file cut short at a line break is
    // caught here.
    if (lines.size() < 2 || lines.front() != kHeader || lines.back() != "end") return std::nullopt;
    FontAnswers answers;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        if (!ParseLine(Split(lines[i], '\t'), answers)) return std::nullopt;
    }
    return answers;
}

/// The file's bytes when it is a regular file of ours, writable by us alone
/// and within the bound; a file that grows while it is read is not taken.
std::optional<std::string> ReadOwnFile(const std::string& path)
{
    // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_NONBLOCK keeps the
    // open from waiting on a pipe. The checks then use the descriptor, so they apply to the very
    // file that is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    const bool own = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                     (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 && st.st_size >= 0 &&
                     static_cast<size_t>(st.st_size) <= FontAnswersFile::kMaxBytes;
    // The spare byte reveals growth: a file of 100 bytes gets room for 101, and filling it means
    // more was there than fstat reported.
    std::string bytes(own ? static_cast<size_t>(st.st_size) + 1 : 0, '\0');
    size_t got = 0;
    bool failed = !own;
    while (!failed && got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n == 0) break;
        // A read may return less than asked for, so the loop goes on from what it has; an
        // interrupted read is tried again.
        if (n > 0) got += static_cast<size_t>(n);
        else failed = errno != EINTR;
    }
    ::close(fd);
    if (failed || got == bytes.size()) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

}  // namespace

bool FontAnswers::StillTrue() const
{
    // One changed font file makes the whole set untrue, not just its own answer.
    return stamp.StillTrue() &&
           std::all_of(answers.begin(), answers.end(), [](const auto& kept) { return kept.second.file.StillTrue(); });
}

std::optional<FontAnswers> FontAnswersFile::Read() const
{
    const std::optional<std::string> text = ReadOwnFile(path_.string());
    if (!text) return std::nullopt;
    return Parse(*text);
}

bool FontAnswersFile::Write(const FontAnswers& answers) const
{
    const std::optional<std::string> text = Text(answers);
    if (!text) return false;
    const std::string folder = path_.parent_path().string();
    // A path without a folder part is refused. The link test follows the creation, so it looks at
    // the folder that will be used.
    if (folder.empty() || !platform::CreatePrivateFolders(folder) || platform::IsSymbolicLink(folder)) return false;
    platform::TightenToOwner(folder);
    // ReplacePrivateFile returns text, and an empty one counts as success.
    return platform::ReplacePrivateFile(path_.string(), *text).empty();
}

}  // namespace tk
