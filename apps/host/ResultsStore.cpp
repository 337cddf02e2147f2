// Offering waiting results to a store.
#include "ResultsStore.h"

namespace host {

bool StoreInOrder(ResultsStore& store, const std::vector<PendingResult>& entries, std::set<std::string>& stored)
{
    for (const PendingResult& entry : entries) {
        if (store.Store(entry) == StoreOutcome::Failed) return false;
        stored.insert(entry.resultId);
    }
    return true;
}

}  // namespace host
