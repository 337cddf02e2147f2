// Tightening the data folder and the files in it, with a note of each.
#include "results/PrivateData.h"

#include <ostream>

#include "common/KeepToOwner.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/RefusedResults.h"
#include "results/StoreIdentity.h"

namespace host {

void KeepDataPrivate(const StoreLocation& location, const std::string& dataDir, std::ostream& log)
{
    const std::string folder = JournalFolder(location, dataDir);
    if (platform::SameFile(folder, dataDir)) KeepToOwner(dataDir, log);
    const std::string journal = PendingJournal::FileIn(folder);
    for (const std::string& file : PendingJournal(journal).Files()) KeepToOwner(file, log);
    KeepToOwner(RefusedResults(journal).Path(), log);
    KeepToOwner(StoreIdentity::FileIn(folder), log);
}

}  // namespace host
