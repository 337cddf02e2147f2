// Files and folders: what the module and the host need of the file system,
// with native paths. Failures are reported through return values, never
// exceptions.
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
/// Creates one folder level that only its owner may use; true when it
/// exists afterwards.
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

/// Appends the bytes and CR LF to the file, creating it when missing (only
/// its owner may read a new one); false when the file cannot be opened for
/// appending (a folder or a symbolic link in its place, no rights, no
/// folder) or the write fails.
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

// Files and folders that only their owner may read: what the programs keep
// of a patient (the store, its backups, the journal, the log, exports and
// reports) is created so whatever the umask, and what an older version left
// open to others is tightened. A stricter umask is never loosened.
inline constexpr unsigned kPrivateFileMode = 0600;
inline constexpr unsigned kPrivateFolderMode = 0700;

/// open(2) with O_CREAT and O_CLOEXEC added to `flags`: a new file gets
/// kPrivateFileMode, and a regular file of ours that was there already
/// loses the rights of the group and of others. The descriptor, or -1 with
/// errno set.
int OpenPrivateFile(const std::string& path, int flags);

/// ReplaceFile for a file that only its owner may read, whatever the umask.
std::string ReplacePrivateFile(const std::string& path, std::string_view bytes);

/// Writes the whole content into the file (made or tightened as
/// OpenPrivateFile does), replacing what was in it. False with errno set
/// when not all of it was written.
bool WritePrivateFile(const std::string& path, const std::string& bytes);

/// Creates the folder and whichever folders above it are missing, each with
/// kPrivateFolderMode; folders that are there already stay as they are.
/// True when the folder exists afterwards.
bool CreatePrivateFolders(const std::string& path);

/// Takes the rights of the group and of others away from a regular file or
/// a folder of ours (a link is followed) that has any. The mode it had when
/// it was changed; nothing when it was left as it was (already private,
/// missing, another user's, or something else than a file or a folder).
std::optional<unsigned> TightenToOwner(const std::string& path);

}  // namespace platform
