// The spreadsheet export lives in a library of its own, beside the program,
// which the host opens only when a spreadsheet is written: libxlsxwriter
// (and the zip and crypto libraries it brings) is not loaded at every start.
// This is what the host and that library agree on.
#pragma once

#include <memory>
#include <string>

#include "report/TrainingsWorkbook.h"

namespace host {

/// The library's file name, looked for in the program's own folder.
inline constexpr const char* kSpreadsheetLibraryFile = "libtarnilo-spreadsheet.so";

/// Its one entry point. Both sides are built from the same sources, so the
/// workbook passes as it is; the number in the name changes with it, so that
/// a library left from another build is refused, not misread.
inline constexpr const char* kSpreadsheetEntryPoint = "tarnilo_spreadsheet_1";

/// A new workbook writing to `path` (replacing it); null only when it could
/// not be started, with the reason in `error`.
using SpreadsheetEntryFn = TrainingsWorkbook* (*)(const std::string* path, std::string* error);

/// A new workbook at `path`, the library opened on first use and kept
/// loaded; null with the reason in `error` when the library is missing or of
/// another build, or the file cannot be started.
std::unique_ptr<TrainingsWorkbook> StartTrainingsWorkbook(const std::string& path, std::string& error);

}  // namespace host
