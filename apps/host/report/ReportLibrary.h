// The PDF report lives in a library of its own, beside the program, which
// the host opens only when a report is made: its drawing and text setting
// (cairo, Pango and what they bring) are not loaded at every start. This is
// what the host and that library agree on.
#pragma once

#include <string>

#include "report/ReportPdf.h"

namespace host {

/// The library's file name, looked for in the program's own folder.
inline constexpr const char* kReportLibraryFile = "libtarnilo-report.so";

/// Its one entry point. Both sides are built from the same sources, so the
/// structures pass as they are; the number in the name changes with them,
/// so that a library left from another build is refused, not misread.
inline constexpr const char* kReportEntryPoint = "tarnilo_report_pdf_1";

/// Writes the report's bytes into `pdf` and returns true; false with the
/// reason in `error`.
using ReportEntryFn = bool (*)(const ReportInput* input, std::string* pdf, std::string* error);

}  // namespace host
