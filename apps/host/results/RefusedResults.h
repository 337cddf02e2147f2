// Results the store refused for a reason that will not change (no patient,
// a value it cannot hold): moved out of the pending journal, so that they
// never hold up the results after them, into `tarnilo-pending.refused.jsonl`
// beside it. Each line is the journal's entry with the store's reason added
// (`refused`) and stays a whole entry: once what was wrong is put right, the
// line can go back into the journal as it is.
#pragma once

#include <string>
#include <vector>

#include "results/ResultsStore.h"

namespace host {

class RefusedResults {
public:
    /// The file beside the journal at `journalPath`.
    explicit RefusedResults(const std::string& journalPath);

    const std::string& Path() const { return path_; }
    /// Appends the entries with their reasons, flushed to the disk. False
    /// (with `LastError`) when they are not safely in the file: they then
    /// stay in the journal.
    bool Add(const std::vector<RefusedEntry>& refused);
    /// The entries in the file.
    size_t Count() const;
    const std::string& LastError() const { return error_; }

private:
    std::string path_;
    std::string error_;
};

}  // namespace host
