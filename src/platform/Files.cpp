// Files and folders through POSIX calls; every failure is a return value.
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace platform {

namespace {

// The date and the time of day are encoded apart and added. A time that localtime_r cannot convert
// gives 0.0, so FindFiles still lists such a file.
TDateTime LocalDateTime(const timespec& ts)
{
    tm local{};
    if (localtime_r(&ts.tv_sec, &local) == nullptr) {
        return 0.0;
    }
    // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024. Nanoseconds are
    // cut, not rounded: 999999999 gives 999 ms, never 1000.
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 1000000));
}

// Writes everything, going on after short writes and interruptions.
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                // An interrupted call that returns -1 has written nothing, so the same bytes are
                // tried again.
                continue;
            }
            return false;
        }
        // After a short write only the rest is left: 4 of 10 bytes taken moves the pointer by 4
        // and leaves 6.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Owns one descriptor and closes it at the end of the scope, so the early returns of the functions
// below need no close of their own. A negative number means that there is nothing to close.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    // A copy would close the same number a second time, and by then that number could belong to
    // another open file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    /// Closes now; false when the close reports a failed write.
    bool Close()
    {
        const int fd = fd_;
        // Given up before the close, so that the destructor does not close it again, even when
        // this close fails.
        fd_ = -1;
        return fd < 0 || close(fd) == 0;
    }

private:
    int fd_;
};

constexpr mode_t kOthersRights = 077;

/// Whether the file or folder should lose the rights of the group and of
/// others: ours, and only a regular file or a folder (never a device such
/// as /dev/null named as an export).
bool ShouldTighten(const struct stat& st)
{
    // A mode without rights for others gives false, which spares the callers a needless chmod.
    return (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) && st.st_uid == ::geteuid() &&
           (st.st_mode & kOthersRights) != 0;
}

mode_t Tightened(const struct stat& st)
{
    // 07777 drops the file type bits and keeps the permission and special bits. Rights are only
    // taken away: 0644 becomes 0600, 0755 becomes 0700, and 0400 stays 0400.
    return st.st_mode & 07777 & ~kOthersRights;
}

}  // namespace

std::string JoinPath(std::string_view a, std::string_view b)
{
    // An empty first part adds no slash, since that would turn a relative path into an absolute
    // one.
    if (a.empty()) {
        return std::string(b);
    }
    std::string out(a);
    if (out.back() != '/') {
        out += '/';
    }
    // Leading slashes of the second part go, so "/a/" and "/b" give "/a/b". An empty second part
    // leaves "a/".
    while (!b.empty() && b.front() == '/') {
        b.remove_prefix(1);
    }
    out += b;
    return out;
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool CreateFolder(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    if (mkdir(path.c_str(), kPrivateFolderMode) == 0) {
        return true;
    }
    // mkdir reports EEXIST for a file of that name too, so only a real folder there counts as
    // success.
    return errno == EEXIST && FolderExists(path);
}

bool MatchesPattern(std::string_view pattern, std::string_view name)
{
    // Greedy matching with one backtracking point: the last "*" seen.
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        // The star is tested before the plain comparison; otherwise a "*" in the name would use it
        // up as an ordinary character.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // With "a*b" and "acb", "b" fails against "c", the star swallows "c", and "b" then
            // matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over at the end match the empty run, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<FoundFile> FindFiles(const std::string& folder, std::string_view pattern)
{
    std::vector<FoundFile> found;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) {
        return found;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !MatchesPattern(pattern, name)) {
            continue;
        }
        struct stat st {};
        // lstat looks at the entry itself, which is what keeps links out. An entry deleted since
        // readdir fails here and is skipped.
        if (lstat(JoinPath(folder, name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            continue;
        }
        found.push_back(FoundFile{name, LocalDateTime(st.st_mtim)});
    }
    closedir(dir);
    return found;
}

bool DeleteFile(const std::string& path)
{
    struct stat st {};
    // With lstat, a link to a folder does not count as a folder: the link itself is removed and
    // its target stays.
    if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return false;
    }
    return unlink(path.c_str()) == 0;
}

bool AppendLine(const std::string& path, std::string_view bytes)
{
    FileDescriptor fd(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kPrivateFileMode));
    if (!fd.Valid()) {
        return false;
    }
    // One write for the whole line, so that lines of two processes appending
    // to the same file do not interleave.
    std::string line(bytes);
    line += "\r\n";
    const bool written = WriteAll(fd.Get(), line.data(), line.size());
    // Close stands first so that it runs even after a failed write.
    return fd.Close() && written;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path)
{
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        return std::nullopt;
    }
    struct stat st {};
    // A folder can be opened for reading, so the type is checked here, on the very file that is
    // then read.
    if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The size only saves reallocations; the loop reads until the end, even if the file has grown
    // meanwhile.
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // O_TRUNC empties the old file at once, so a failed write does not bring its content back;
    // ReplaceFile is the one that keeps it.
    FileDescriptor fd(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.Valid()) {
        return false;
    }
    const bool written = WriteAll(fd.Get(), reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return fd.Close() && written;
}

bool PathExists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

bool IsSymbolicLink(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa {};
    struct stat sb {};
    // An inode number is unique only within its device, so both must agree.
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

namespace {

/// ReplaceFile with the mode the new file gets.
std::string ReplaceFileWithMode(const std::string& path, std::string_view bytes, mode_t mode)
{
    const size_t slash = path.rfind('/');
    // The new file goes into the same folder because rename cannot cross file systems. "a/b" gives
    // "a", "/b" gives "/", and a bare "b" gives ".".
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string temp = JoinPath(folder, "." + name + ".XXXXXX");
    // mkstemp writes the chosen name into temp itself, which rename and unlink use later.
    const int raw = mkstemp(temp.data());
    if (raw < 0) {
        return "cannot create a file in " + folder + ": " + std::strerror(errno);
    }
    FileDescriptor fd(raw);
    // The mode is set before any content is written, and fchmod ignores the umask. fsync comes
    // before the rename, so that the final name does not reach the disk ahead of the data.
    bool ok = fchmod(fd.Get(), mode) == 0 && WriteAll(fd.Get(), bytes.data(), bytes.size()) && fsync(fd.Get()) == 0;
    // Saved now because the close may change errno.
    const int writeErrno = errno;
    ok = fd.Close() && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        return {};
    }
    const std::string reason = std::strerror(ok ? errno : writeErrno);
    unlink(temp.c_str());
    return "cannot write " + path + ": " + reason;
}

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes)
{
    // The umask can only be read by setting it, so it is put back at once. It is applied by hand
    // because fchmod does not: 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return ReplaceFileWithMode(path, bytes, 0666 & ~mask);
}

std::string ReplacePrivateFile(const std::string& path, std::string_view bytes)
{
    return ReplaceFileWithMode(path, bytes, kPrivateFileMode);
}

int OpenPrivateFile(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_CLOEXEC, kPrivateFileMode);
    struct stat st {};
    // The mode given to open counts only for a new file, so one that existed is checked here.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && ShouldTighten(st)) {
        (void)::fchmod(fd, Tightened(st));
    }
    return fd;
}

bool WritePrivateFile(const std::string& path, const std::string& bytes)
{
    FileDescriptor fd(OpenPrivateFile(path, O_WRONLY | O_TRUNC));
    if (!fd.Valid()) {
        return false;
    }
    const bool written = WriteAll(fd.Get(), bytes.data(), bytes.size());
    // Kept over the close so that the caller sees why the write failed; if only the close fails,
    // its own errno stands.
    const int why = errno;
    const bool closed = fd.Close();
    if (written) {
        return closed;
    }
    errno = why;
    return false;
}

bool CreatePrivateFolders(const std::string& path)
{
    if (path.empty()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    // Trailing slashes are skipped first: for "a/b//" the slash found is the one after "a", and
    // the parent is "a".
    const size_t slash = path.find_last_of('/', path.find_last_not_of('/'));
    // The result is not needed: if the parent is still missing, the mkdir below fails.
    if (slash != std::string::npos && slash > 0) CreatePrivateFolders(path.substr(0, slash));
    if (::mkdir(path.c_str(), kPrivateFolderMode) == 0) return true;
    // Another process may have made the folder since the first stat, and that counts as success.
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<unsigned> TightenToOwner(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !ShouldTighten(st) || ::chmod(path.c_str(), Tightened(st)) != 0) {
        return std::nullopt;
    }
    // st was filled before the chmod, so this is the old mode, such as 0644.
    return static_cast<unsigned>(st.st_mode & 07777);
}

}  // namespace platform
