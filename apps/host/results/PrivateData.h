// Keeping the workstation's data to its user: the data folder, the store's
// files and the journal's lose the rights of the group and of others where
// an older version (or a umask of 022) left them open, with a note in the
// host's log (standard error) saying what was tightened.
#pragma once

#include <iosfwd>
#include <string>

#include "common/KeepToOwner.h"
#include "results/StoreLocation.h"

namespace host {

/// The data folder, when the store or the journal is kept in it (a folder
/// of the user's named by --store sqlite:PATH keeps its mode), the
/// journal's files, the refused results and the folder's known stores:
/// tightened where they are there.
void KeepDataPrivate(const StoreLocation& location, const std::string& dataDir, std::ostream& log);

}  // namespace host
