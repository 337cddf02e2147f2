// Which store the journal's entries are for. One data folder can be used
// with several stores (the local file, one clinic's server, another's), and
// they share its journal; so each entry names the store it is meant for:
// the store's own random identity, kept in the store, and its location, for
// the therapist. A program takes from the journal only the entries of the
// store it uses; the others stay for theirs.
//
// The identities of the stores used with the folder are remembered in
// `tarnilo-stores.jsonl` beside the journal, so that a result kept while its
// store cannot be reached still names that store's identity. Its first line
// is the store the folder was first used with by a program that names
// stores (written on that first use, never changed): journal lines from
// before entries named their store belong to that one, as they would have
// gone to it before. Thread-safe: the window and the sender share one.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "results/PendingResult.h"
#include "results/StoreLocation.h"

namespace host {

/// What waits in the journal for a store other than the one in use.
struct WaitingElsewhere {
    std::string location;  // as the entries name it
    std::string where;     // as the therapist is told
    size_t results = 0;    // entries with a training's record
};

class StoreIdentity {
public:
    /// `location`: StoreLocationKey of the store in use; `journalFolder`:
    /// the folder of its journal. Reads the folder's known stores, and
    /// notes this store as the folder's first when there is none yet.
    StoreIdentity(std::string location, std::string journalFolder);

    /// The file of the stores used with a folder.
    static std::string FileIn(const std::string& folder);

    /// The store in use was opened and has this identity (ignored when
    /// empty): new entries name it, and the folder remembers it.
    void Opened(const std::string& storeId);
    /// What a new entry names: the identity as last opened (else as the
    /// folder remembers it for the location; else empty) and the location.
    StoreTag Tag() const;
    /// Whether the entry is for the store in use: the same identity when
    /// both are known, else the same location.
    bool Takes(const PendingResult& entry) const;
    /// The entries that are for another store, by store, in the order the
    /// stores first appear.
    std::vector<WaitingElsewhere> Elsewhere(const std::vector<PendingResult>& entries) const;
    /// The store an entry is for (for a line that names none, the folder's first).
    StoreTag OwnerOf(const PendingResult& entry) const;

private:
    const std::string location_;
    const std::string file_;
    const std::string lock_;
    mutable std::mutex mutex_;
    std::string id_;
    StoreTag first_;  // the owner of lines that name no store
};

/// How a location is named in journal entries: `sqlite:` and the file's
/// absolute path, or the connection line as given (it never holds a password).
std::string StoreLocationKey(const StoreLocation& location);
/// A location key as the therapist is told where that store is.
std::string StoreWhere(const std::string& locationKey);

}  // namespace host
