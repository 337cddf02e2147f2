// Files and folders: what the module needs of the file system, with native
// paths. Failures are reported through return values, never exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"

namespace platform {

/// Joins two path parts with "/".
std::string JoinPath(std::string_view a, std::string_view b);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
/// Creates one folder level; true when it exists afterwards.
bool CreateFolder(const std::string& path);

struct FoundFile {
    std::string name;     // file name without folder
    TDateTime lastWrite;  // local time of the last write
};

/// Regular files of a folder whose names match a pattern with "*" and "?"
/// (case-sensitive), in no particular order.
std::vector<FoundFile> FindFiles(const std::string& folder, std::string_view pattern);

bool DeleteFile(const std::string& path);

/// Appends the bytes and CR LF to the file, creating it when missing.
bool AppendLine(const std::string& path, std::string_view bytes);

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
/// Writes the whole content, replacing the file.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace platform
