// `tarnilo-host --import-sqlite FILE --store STORE`: a workstation's
// history copied into another store.
#pragma once

#include "HostOptions.h"

namespace host {

/// tarnilo-host --import-sqlite FILE --store STORE: prints what it copied,
/// what was there already and what it skipped; the exit status (0 all
/// copied, 3 all but what the target refused, 1 stopped).
int RunImport(const HostOptions& options);

}  // namespace host
