// Read-only file mappings through mmap; the descriptor is closed at once, the
// mapping stays until the object goes.
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace platform {

std::optional<MappedFile> MappedFile::Open(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    void* data = MAP_FAILED;
    size_t size = 0;
    // Only a regular file with bytes is mapped, since mmap refuses a length of zero; otherwise
    // data stays MAP_FAILED and leads to the empty result.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        size = static_cast<size_t>(st.st_size);
        data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // Closed before the result is tested, so that neither outcome leaks the descriptor.
    close(fd);
    if (data == MAP_FAILED) {
        return std::nullopt;
    }
    return MappedFile(data, size);
}

// The source is left with null and zero, so its destructor unmaps nothing and the mapping has one
// owner.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    // Assigning to itself must not unmap the pages it is to keep.
    if (this != &other) {
        if (data_ != nullptr) {
            munmap(const_cast<void*>(data_), size_);
        }
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

MappedFile::~MappedFile()
{
    if (data_ != nullptr) {
        munmap(const_cast<void*>(data_), size_);
    }
}

}  // namespace platform
