// What every command of the brevanto tool prints when something fails: one
// line on stderr, beginning with the tool's name; and how names are shown.
// Messages have their control characters escaped.
#pragma once

#include <string>

#include "Command.h"

namespace brevanto {

/// Prints "brevanto: <message>" on stderr and returns ExitFailure.
int Fail(const std::string& message);
/// Prints "brevanto: warning: <message>" on stderr.
void Warn(const std::string& message);
/// A name (CP1250) as the tool prints it: UTF-8 with its control
/// characters escaped, so that no name can drive the terminal.
std::string Shown(const std::string& cp1250);
/// Prints "brevanto <command>: <message>" and a pointer to --help on
/// stderr; returns ExitUsage.
int UsageError(const std::string& command, const std::string& message);

}  // namespace brevanto
