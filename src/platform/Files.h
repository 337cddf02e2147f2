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
/// True when anything is there: a file, folder, link (even a broken one), device...
bool PathExists(const std::string& path);
/// True when the path itself is a symbolic link (whatever it points to).
bool IsSymbolicLink(const std::string& path);
/// True when both paths name the same existing file (also through links or
/// other names of it).
bool SameFile(const std::string& a, const std::string& b);
/// Creates one folder level; true when it exists afterwards.
bool CreateFolder(const std::string& path);

struct FoundFile {
    std::string name;     // file name without folder
    TDateTime lastWrite;  // local time of the last write
};

/// True when the name matches the pattern: "*" stands for any run of
/// characters (also none), "?" for exactly one; case-sensitive.
bool MatchesPattern(std::string_view pattern, std::string_view name);

/// Regular files of a folder whose names match a pattern with "*" and "?"
/// (case-sensitive), in no particular order; empty when the folder cannot
/// be read. Symbolic links and folders are left out.
std::vector<FoundFile> FindFiles(const std::string& folder, std::string_view pattern);

/// Deletes a file (never a folder); false when it could not be deleted.
bool DeleteFile(const std::string& path);

/// Appends the bytes and CR LF to the file, creating it when missing; false
/// when the file cannot be opened for appending (a folder or a symbolic link
/// in its place, no rights, no folder) or the write fails.
bool AppendLine(const std::string& path, std::string_view bytes);

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
/// Writes the whole content, replacing the file.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);
/// Writes the whole content to a new file beside `path` and renames it over
/// `path` only when all of it was written (a link at `path` is replaced, not
/// followed); the file there before stays as it was otherwise. Empty on
/// success, else the reason.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace platform
