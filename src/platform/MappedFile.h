// A whole file mapped read-only into memory: its bytes are read from the page
// cache as they are touched, with no system call per access.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

class MappedFile {
public:
    /// The file mapped, or nothing when it cannot be opened, is empty or is
    /// not a regular file.
    static std::optional<MappedFile> Open(const std::string& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const void* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    MappedFile(const void* data, size_t size) : data_(data), size_(size) {}

    const void* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace platform
