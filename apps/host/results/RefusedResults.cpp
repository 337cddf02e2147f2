// The file of the results a store refused.
#include "results/RefusedResults.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "common/Json.h"
#include "platform/Files.h"

namespace host {

// Appends refused entries to a file beside the journal as one batch, and counts them by their line
// ends. The path is settled once here: a journal path without a folder gives a bare file name, so
// the file lands in the working directory. A failed append leaves its reason in `error_`, and the
// next one that writes clears it.
RefusedResults::RefusedResults(const std::string& journalPath)
{
    const auto folder = std::filesystem::path(journalPath).parent_path();
    path_ = (folder.empty() ? std::filesystem::path("tarnilo-pending.refused.jsonl")
                            : folder / "tarnilo-pending.refused.jsonl")
                .string();
}

bool RefusedResults::Add(const std::vector<RefusedEntry>& refused)
{
    if (refused.empty()) return true;
    std::string data;
    for (const RefusedEntry& r : refused) {
        // The entry's own line with the reason as its last member.
        std::string line = r.entry.ToLine();
        // Drops the closing brace so that one more member fits: {"a":1} becomes
        // {"a":1,"refused":"why"}.
        line.pop_back();
        data += line + "," + JsonQuote("refused") + ":" + JsonQuote(r.reason) + "}\n";
    }
    const int fd = platform::OpenPrivateFile(path_, O_WRONLY | O_APPEND);
    if (fd < 0) {
        error_ = "cannot open " + path_ + ": " + std::strerror(errno);
        return false;
    }
    // The old end of the file, to which a failed batch is cut back.
    const off_t before = ::lseek(fd, 0, SEEK_END);
    size_t done = 0;
    bool ok = true;
    while (ok && done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    // Saved here because ftruncate and close may overwrite errno before the message is built.
    const int why = errno;
    // Nothing half written stays behind.
    if (!ok && before >= 0) (void)!::ftruncate(fd, before);
    ::close(fd);
    if (!ok) {
        error_ = "cannot write to " + path_ + ": " + std::strerror(why);
        return false;
    }
    error_.clear();
    return true;
}

size_t RefusedResults::Count() const
{
    const auto bytes = platform::ReadWholeFile(path_);
    return bytes ? static_cast<size_t>(std::count(bytes->begin(), bytes->end(), '\n')) : 0;
}

}  // namespace host
