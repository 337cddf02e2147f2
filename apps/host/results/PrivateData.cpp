// Tightening the data folder and the files in it, with a note of each.
#include "results/PrivateData.h"

#include <cstdio>
#include <ostream>

#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/RefusedResults.h"
#include "results/StoreIdentity.h"

namespace host {

namespace {

std::string Octal(unsigned mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode);
    return text;
}

}  // namespace

bool KeepToOwner(const std::string& path, std::ostream& log)
{
    const auto was = platform::TightenToOwner(path);
    if (!was) return false;
    log << "tarnilo-host: " << path << " was open to other users (mode " << Octal(*was)
        << "); now only its owner may use it (mode " << Octal(*was & ~077u) << ")\n";
    return true;
}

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
