// Reading a script until the end or a stop.
#include "script/StoppableInput.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace host {

// Feeds the stream from a file descriptor while watching a second one for a stop. The
// StoppableInput constructor installs this buffer, and the stream calls underflow whenever it
// needs more characters. The buffer closes the script's descriptor but leaves the stop descriptor
// to its owner.
class StoppableInput::Buffer : public std::streambuf {
public:
    Buffer(const std::string& path, int stopFd) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), stop_(stopFd) {}
    ~Buffer() override
    {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Opened() const { return fd_ >= 0; }
    bool Stopped() const { return stopped_; }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        // A stop is final: later reads end at once without polling again.
        if (stopped_) return traits_type::eof();
        for (;;) {
            pollfd fds[2] = {{fd_, POLLIN, 0}, {stop_, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                throw std::ios_base::failure("cannot wait for the script");
            }
            // Checked before the read, so a stop wins even when script data is waiting.
            if ((fds[1].revents & POLLIN) != 0) {
                stopped_ = true;
                return traits_type::eof();
            }
            const ssize_t n = ::read(fd_, data_.data(), data_.size());
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            // An error makes the stream bad: the script cannot be read further.
            if (n < 0) throw std::ios_base::failure("cannot read the script");
            // Zero bytes is the ordinary end of the script; stopped_ stays false, which lets
            // Stopped() tell the two endings apart.
            if (n == 0) return traits_type::eof();
            setg(data_.data(), data_.data(), data_.data() + n);
            return traits_type::to_int_type(*gptr());
        }
    }

private:
    int fd_;
    int stop_;
    bool stopped_ = false;
    std::vector<char> data_ = std::vector<char>(64 * 1024);
};

StoppableInput::StoppableInput(const std::string& path, int stopFd)
    : std::istream(nullptr), buffer_(std::make_unique<Buffer>(path, stopFd))
{
    // The base starts with a null buffer because buffer_ is not built yet. Calling rdbuf clears
    // the stream's error state, so failbit must be set after it.
    rdbuf(buffer_.get());
    if (!buffer_->Opened()) setstate(std::ios::failbit);
}

StoppableInput::~StoppableInput() = default;

bool StoppableInput::Stopped() const
{
    return buffer_->Stopped();
}

}  // namespace host
