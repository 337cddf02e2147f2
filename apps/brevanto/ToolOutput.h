// What every command of the brevanto tool prints when something fails: one
// line on stderr, beginning with the tool's name.
#pragma once

#include <string>

#include "Command.h"

namespace brevanto {

/// Prints "brevanto: <message>" on stderr and returns ExitFailure.
int Fail(const std::string& message);
/// Prints "brevanto <command>: <message>" and a pointer to --help on
/// stderr; returns ExitUsage.
int UsageError(const std::string& command, const std::string& message);

}  // namespace brevanto
