// The pending journal on disk.
#include "results/PendingJournal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"

namespace host {

namespace {

// Size of the file that `KeepReserve` fills and `Append` deletes when the disk is full.
constexpr off_t kReserveBytes = 256 * 1024;

/// Holds the journal's lock file while a change is made, so that two hosts
/// on one data folder never lose each other's lines in a rewrite.
class JournalLock {
public:
    explicit JournalLock(const std::string& journal)
    {
        // The lock sits on a file of its own because `Rewrite` renames a new file over the
        // journal; a lock on the journal itself would stay with the replaced file.
        fd_ = platform::OpenPrivateFile(journal + ".lock", O_RDWR);
        if (fd_ >= 0) {
            // A signal can interrupt the wait, which is then taken up again.
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~JournalLock()
    {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;

private:
    int fd_ = -1;
};

std::string FolderOf(const std::string& path)
{
    // A bare file name has no parent, and "." stands in for it so that the folder can still be
    // opened.
    const auto folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

/// Makes a new or renamed entry of the folder durable.
void SyncFolder(const std::string& path)
{
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// One `write` may take only part of the data, so it goes on from `done`. On failure errno holds
// the reason, which the callers pass on to `Fail`.
bool WriteAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno; ENOSPC makes `Append` treat it as a full disk.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

/// The lines of the file: whole ones (ending in a line end) and the last,
/// unfinished one, if any.
std::vector<std::string> ReadLines(const std::string& path, std::string& unfinished)
{
    // For "a\nb" the lines are {"a"} and `unfinished` is "b". A file that cannot be read gives
    // neither.
    std::vector<std::string> lines;
    unfinished.clear();
    const auto bytes = platform::ReadWholeFile(path);
    if (!bytes) return lines;
    std::string current;
    for (const uint8_t b : *bytes) {
        if (b == '\n') {
            lines.push_back(std::move(current));
            current.clear();
        } else {
            current += static_cast<char>(b);
        }
    }
    unfinished = std::move(current);
    return lines;
}

}  // namespace

PendingJournal::PendingJournal(std::string path) : path_(std::move(path)) {}

std::string PendingJournal::FileIn(const std::string& dataDir)
{
    return platform::JoinPath(dataDir, "tarnilo-pending.jsonl");
}

// `KeepDataPrivate` tightens exactly these, so a new side file has to be listed here as well.
std::vector<std::string> PendingJournal::Files() const
{
    return {path_, path_ + ".lock", AsidePath(), path_ + ".reserve", path_ + ".tmp"};
}

// Reads errno, so callers must restore it after any cleanup call. It also writes `error_` without
// locking: the caller already holds `mutex_`.
bool PendingJournal::Fail(const std::string& what)
{
    error_ = what + ": " + std::strerror(errno);
    return false;
}

size_t PendingJournal::SetAside() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return setAside_;
}

std::string PendingJournal::LastError() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return error_;
}

bool PendingJournal::Append(const PendingResult& entry)
{
    std::lock_guard<std::mutex> guard(mutex_);
    // The folder comes first, since the lock file is made inside it.
    platform::CreatePrivateFolders(FolderOf(path_));
    JournalLock lock(path_);
    const bool existed = platform::FileExists(path_);
    const std::string reserve = path_ + ".reserve";
    // On a full disk the reserve is given up, once, for the journal's sake.
    auto giveUpReserve = [&](int why) {
        // True only if the disk or quota was full and a reserve was really deleted, so a retry
        // happens only when space was gained. errno is put back because `unlink` may change it.
        const bool freed = (why == ENOSPC || why == EDQUOT) && ::unlink(reserve.c_str()) == 0;
        errno = why;
        return freed;
    };
    // Opened for reading too, for the look at the last byte below.
    int fd = platform::OpenPrivateFile(path_, O_RDWR | O_APPEND);
    if (fd < 0 && giveUpReserve(errno)) {
        fd = platform::OpenPrivateFile(path_, O_RDWR | O_APPEND);
    }
    if (fd < 0) {
        return Fail("cannot open " + path_);
    }
    struct stat st {};
    ::fstat(fd, &st);
    // The length to cut back to if the write fails.
    const off_t before = st.st_size;
    std::string data = entry.ToLine() + "\n";
    if (before > 0) {
        // A line cut short before stays a line of its own, set aside when read.
        char last = '\n';
        // Without this line end, a tail such as {"id":"a would join the new object into one
        // unreadable line, and the new entry would be lost with it.
        if (::pread(fd, &last, 1, before - 1) == 1 && last != '\n') data.insert(data.begin(), '\n');
    }
    bool ok = false;
    // The second attempt runs only after the reserve was given up. As the file is cut back first
    // and opened with O_APPEND, it writes the whole data again at the old end.
    for (int attempt = 0; attempt < 2 && !ok; ++attempt) {
        ok = WriteAll(fd, data) && ::fsync(fd) == 0;
        if (!ok) {
            const int why = errno;
            // Nothing half written stays behind.
            (void)!::ftruncate(fd, before);
            if (attempt > 0 || !giveUpReserve(why)) break;
        }
    }
    const int why = errno;
    ::close(fd);
    errno = why;
    if (!ok) {
        return Fail("cannot write to " + path_);
    }
    if (!existed) SyncFolder(path_);
    error_.clear();
    return true;
}

std::vector<PendingResult> PendingJournal::Read()
{
    std::lock_guard<std::mutex> guard(mutex_);
    setAside_ = 0;
    std::vector<PendingResult> entries;
    JournalLock lock(path_);
    std::string unfinished;
    const auto lines = ReadLines(path_, unfinished);
    std::vector<std::string> whole, broken;
    for (const std::string& line : lines) {
        // Empty lines are neither entries nor damage; they disappear at the next rewrite.
        if (line.empty()) continue;
        if (auto entry = PendingResult::FromLine(line)) {
            entries.push_back(std::move(*entry));
            whole.push_back(line);
        } else {
            broken.push_back(line);
        }
    }
    // A tail without its line end counts as broken without being parsed, because `Append` writes
    // the line end together with the entry.
    if (!unfinished.empty()) broken.push_back(unfinished);
    if (broken.empty()) return entries;

    // Kept aside first, then out of the journal: a crash between the two
    // leaves a line in both places, never in neither.
    const int fd = platform::OpenPrivateFile(AsidePath(), O_WRONLY | O_APPEND);
    std::string data;
    for (const std::string& line : broken) data += line + "\n";
    if (fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0) {
        ::close(fd);
        // Counted only once the lines have left the journal. A failed rewrite leaves the journal
        // as it was, so the next `Read` finds them again; the whole entries are returned either
        // way.
        if (Rewrite(whole)) setAside_ = broken.size();
    } else {
        if (fd >= 0) ::close(fd);
        Fail("cannot write to " + AsidePath());
    }
    return entries;
}

bool PendingJournal::Remove(const std::set<std::string>& ids)
{
    if (ids.empty()) return true;
    std::lock_guard<std::mutex> guard(mutex_);
    JournalLock lock(path_);
    std::string unfinished;
    std::vector<std::string> keep;
    bool removed = false;
    for (std::string& line : ReadLines(path_, unfinished)) {
        const auto entry = PendingResult::FromLine(line);
        // Every line with a listed id goes, duplicates included. Lines that do not parse are kept,
        // for `Read` to move aside.
        if (entry && ids.count(entry->resultId) != 0) {
            removed = true;
        } else if (!line.empty()) {
            keep.push_back(std::move(line));
        }
    }
    if (!unfinished.empty()) keep.push_back(unfinished);
    // With no match the file is not touched.
    return !removed || Rewrite(keep);
}

// Call with `mutex_` and the journal's lock held. Until the rename succeeds the old journal stays
// complete.
bool PendingJournal::Rewrite(const std::vector<std::string>& lines)
{
    // No lines means no file; one already gone is no failure.
    if (lines.empty()) {
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return Fail("cannot remove " + path_);
        SyncFolder(path_);
        return true;
    }
    const std::string temp = path_ + ".tmp";
    // Truncating clears what a crash may have left in the temporary file.
    const int fd = platform::OpenPrivateFile(temp, O_WRONLY | O_TRUNC);
    if (fd < 0) return Fail("cannot write " + temp);
    std::string data;
    for (const std::string& line : lines) data += line + "\n";
    // Flushed before the rename, or a crash could leave the journal's name on a file whose
    // contents never reached the disk.
    const bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    const int why = errno;
    ::close(fd);
    errno = why;
    if (!ok || ::rename(temp.c_str(), path_.c_str()) != 0) {
        const int why2 = errno;
        ::unlink(temp.c_str());
        errno = why2;
        return Fail("cannot rewrite " + path_);
    }
    SyncFolder(path_);
    return true;
}

void PendingJournal::KeepReserve()
{
    std::lock_guard<std::mutex> guard(mutex_);
    const std::string reserve = path_ + ".reserve";
    if (platform::FileExists(reserve) || !platform::FolderExists(FolderOf(path_))) return;
    // This runs without the journal's lock, so another host may create the reserve after the check
    // above; O_EXCL then makes this one step back.
    const int fd = platform::OpenPrivateFile(reserve, O_WRONLY | O_EXCL);
    if (fd < 0) return;
    // Real blocks are allocated, since a sparse file would free nothing when deleted. A reserve
    // that could not be filled is removed.
    const bool ok = ::posix_fallocate(fd, 0, kReserveBytes) == 0;
    ::close(fd);
    if (!ok) ::unlink(reserve.c_str());
}

}  // namespace host
