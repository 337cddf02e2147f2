// The lines of a script, read one at a time as the scripted mode asks for
// them, so that a script of any size needs the memory of one line: a line
// longer than kMaxLineBytes is cut there, the rest of it passed over, and
// it is marked as too long.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

class ScriptReader {
public:
    /// The longest line a script may have, its line end aside: far more than
    /// any command with its value or file name needs.
    static constexpr size_t kMaxLineBytes = 64 * 1024;

    /// The script in the file at `path` (a named pipe too).
    explicit ScriptReader(const std::string& path);
    /// The script that `in` reads.
    explicit ScriptReader(std::unique_ptr<std::istream> in);

    /// Whether the script could be opened and its start read.
    bool Readable() const { return readable_; }

    struct Line {
        std::string text;      // without its line end (LF or CR LF), nor a byte-order mark before the first line
        bool tooLong = false;  // then `text` is its first kMaxLineBytes bytes
    };
    /// The next line; nothing at the end of the script or when it cannot be
    /// read further (Failed()).
    std::optional<Line> Next();
    /// The number of the line Next gave last, counting from 1.
    size_t Number() const { return number_; }
    /// Reading ended on an error of the file, not at its end.
    bool Failed() const { return failed_; }

private:
    std::unique_ptr<std::istream> in_;
    std::vector<char> buffer_;
    size_t number_ = 0;
    bool readable_ = false;
    bool failed_ = false;
};

}  // namespace host
