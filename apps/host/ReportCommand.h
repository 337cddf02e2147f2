// `tarnilo-host --report-pdf FILE --patient NAME [--from] [--to] [--data]`:
// the progress report of one patient from the store.
#pragma once

#include "HostOptions.h"

namespace host {

/// Writes the report; 0 when written, 1 when the store, the patient or the
/// file failed (said on standard error).
int RunReport(const HostOptions& options);

}  // namespace host
