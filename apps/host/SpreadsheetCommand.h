// `tarnilo-host --export-xlsx FILE [--patient NAME] [--from] [--to]
// [--data DIR|--store]`: the trainings as a spreadsheet.
#pragma once

#include "HostOptions.h"

namespace host {

/// Writes the spreadsheet; 0 when written whole, 1 when the store, the
/// patient or the file failed, or when the history could not be read whole
/// (what could be read is written then, said on standard error).
int RunSpreadsheetExport(const HostOptions& options);

}  // namespace host
