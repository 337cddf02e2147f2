// Runs the real tarnilo-host program for a test: a script written to a file,
// the arguments, the environment, and its output lines and exit status.
#pragma once

#include <string>
#include <vector>

#include "common/Json.h"

namespace hosttest {

struct HostRun {
    int status = -1;
    std::vector<std::string> lines;       // stdout, one JSON event each
    std::vector<host::JsonValue> events;  // the lines parsed (Null when not JSON)
    std::string errors;                   // stderr

    /// The events of one kind, in order.
    std::vector<host::JsonValue> Of(const std::string& kind) const;
};

std::string HostProgram();
std::string ModuleLibraryPath();

/// Runs `tarnilo-host ARGS` with `env` (such as "APPDATA=/x", or "-u NAME"
/// to unset one) before it.
HostRun RunHost(const std::string& args, const std::string& env = "");
/// The same with another copy of the program.
HostRun RunProgram(const std::string& program, const std::string& args, const std::string& env = "");
/// Copies the program and its libraries into `folder`, all but the library
/// file `left`, as an incomplete installation; the copy's program path.
std::string CopyProgramWithout(const std::string& folder, const std::string& left);

/// Writes a small archive with the definition file `definition` (and a
/// sound entry for each name in `sounds`) into `folder`.
void WriteArchive(const std::string& folder, const std::string& definition,
                  const std::vector<std::string>& sounds = {});

/// Single quotes for the shell.
std::string Quote(const std::string& text);

/// What a shell command writes to standard output (pdftotext, unzip -p).
std::string Output(const std::string& command);

}  // namespace hosttest
