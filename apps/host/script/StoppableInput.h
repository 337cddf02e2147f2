// A script file (a named pipe too) read as a stream whose reads also wait on
// a second descriptor: once that one is readable (a signal asked the program
// to end), the stream ends where it is, even while a pipe's writer is silent.
#pragma once

#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace host {

class StoppableInput : public std::istream {
public:
    /// Opens `path`; `stopFd` ends the reading once readable. Not good()
    /// when the file cannot be opened.
    StoppableInput(const std::string& path, int stopFd);
    ~StoppableInput() override;
    /// Whether the reading ended because `stopFd` became readable.
    bool Stopped() const;

private:
    class Buffer;
    std::unique_ptr<Buffer> buffer_;
};

}  // namespace host
