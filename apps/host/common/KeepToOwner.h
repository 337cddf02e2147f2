// A file or folder of the workstation's data kept to its user, with a note
// in the host's log of what was tightened.
#pragma once

#include <iosfwd>
#include <string>

namespace host {

/// Tightens the file or folder (when it is ours and others may use it) and
/// notes it in `log`. True when it was changed.
bool KeepToOwner(const std::string& path, std::ostream& log);

}  // namespace host
