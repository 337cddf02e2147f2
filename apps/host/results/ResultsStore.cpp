// Offering waiting results to a store.
#include "results/ResultsStore.h"

namespace host {

// Sorts entries by the store's answer. If it takes A, refuses B and fails on C, `stored` has A's
// id, `refused` has B with its reason, and D is never offered.
bool StoreInOrder(ResultsStore& store, const std::vector<PendingResult>& entries, std::set<std::string>& stored,
                  std::vector<RefusedEntry>& refused)
{
    for (const PendingResult& entry : entries) {
        switch (store.Store(entry)) {
        case StoreOutcome::Failed: return false;
        case StoreOutcome::Refused: refused.push_back({entry, store.LastError()}); break;
        case StoreOutcome::Stored:
        case StoreOutcome::AlreadyStored: stored.insert(entry.resultId); break;
        }
    }
    return true;
}

}  // namespace host
