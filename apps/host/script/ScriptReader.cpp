// Reading a script line by line.
#include "script/ScriptReader.h"

#include <fstream>
#include <limits>

namespace host {

ScriptReader::ScriptReader(const std::string& path)
    : ScriptReader(std::make_unique<std::ifstream>(path, std::ios::binary))
{}

ScriptReader::ScriptReader(std::unique_ptr<std::istream> in) : in_(std::move(in)), buffer_(kMaxLineBytes + 1)
{
    // A folder opens but cannot be read: the first read tells.
    readable_ = in_ && *in_;
    if (readable_) in_->peek();
    readable_ = readable_ && !in_->bad();
    failed_ = !readable_;
}

std::optional<ScriptReader::Line> ScriptReader::Next()
{
    if (failed_ || in_->fail()) {
        return std::nullopt;
    }
    // Stores at most kMaxLineBytes bytes; the line end is taken, not stored.
    in_->getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    const auto taken = static_cast<size_t>(in_->gcount());
    if (in_->bad()) {
        failed_ = true;
        return std::nullopt;
    }
    Line line;
    if (in_->fail()) {
        if (taken == 0) return std::nullopt;  // the end
        // The buffer filled before a line end: the rest of the line is passed over.
        line.tooLong = true;
        line.text.assign(buffer_.data(), taken);
        in_->clear();
        in_->ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (in_->bad()) failed_ = true;
    } else {
        // Without the end, the last line of a script that does not end with one.
        line.text.assign(buffer_.data(), in_->eof() ? taken : taken - 1);
    }
    ++number_;
    if (!line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back();
    }
    // An editor on Windows may begin a UTF-8 file with a byte-order mark.
    if (number_ == 1 && line.text.rfind("\xEF\xBB\xBF", 0) == 0) {
        line.text.erase(0, 3);
    }
    return line;
}

}  // namespace host
