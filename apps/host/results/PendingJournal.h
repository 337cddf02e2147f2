// The pending journal: results (and patients) the store could not take yet,
// one JSON line each, in the data folder next to the store. A line is
// appended in one write and flushed to the disk before the caller hears it
// is kept; entries leave the journal only once they are stored, through a
// rewrite into a temporary file that then takes the journal's place. A line
// that is not a whole entry (cut short by a crash or a full disk) is moved
// to a file aside and never imported in part. The journal knows nothing of
// the store behind it. Its calls may come from two threads (the window and
// the one that sends results to a server): each runs whole under its mutex.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "results/PendingResult.h"

namespace host {

class PendingJournal {
public:
    explicit PendingJournal(std::string path);

    /// The journal's file in a data folder.
    static std::string FileIn(const std::string& dataDir);
    const std::string& Path() const { return path_; }
    /// Where lines that are not whole entries are kept.
    std::string AsidePath() const { return path_ + ".damaged"; }
    /// Every file the journal writes (each only its owner's).
    std::vector<std::string> Files() const;

    /// Appends the entry as one complete line, flushed to the disk. False
    /// (with `LastError`) when it is not safely in the file; then nothing
    /// of it is left there.
    bool Append(const PendingResult& entry);
    /// Every whole entry, oldest first. Broken lines are moved aside first.
    std::vector<PendingResult> Read();
    /// Removes the entries with these ids; true when the journal was
    /// rewritten (or had nothing to remove).
    bool Remove(const std::set<std::string>& ids);
    /// Lines moved aside by the last `Read`.
    size_t SetAside() const;
    std::string LastError() const;

    /// Keeps a little disk space in reserve for the journal: on a full disk
    /// the reserve is given up so that the next lines still fit.
    void KeepReserve();

private:
    bool Fail(const std::string& what);
    bool Rewrite(const std::vector<std::string>& lines);

    const std::string path_;
    mutable std::mutex mutex_;  // guards the file's changes, error_ and setAside_
    std::string error_;
    size_t setAside_ = 0;
};

}  // namespace host
