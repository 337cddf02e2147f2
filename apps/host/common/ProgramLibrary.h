// The libraries beside the program that the host opens only when it needs
// them (the server store, the report, the spreadsheet): opened for good, and
// their one entry point found by name.
#pragma once

#include <string>

namespace host {

/// The entry point of the library `fileName` in the program's folder, the
/// library kept loaded from then on; null with `error` saying why, the
/// library named as `what` ("the report library").
void* ProgramLibraryEntry(const char* fileName, const std::string& what, const char* entryPoint, std::string& error);

}  // namespace host
