// The commands of the brevanto tool: each one is a function over its own
// arguments (UTF-8, without the command's name) returning the exit status.
// A new command is a new file with its Run function and one line in the
// table of Commands.cpp.
#pragma once

#include <string>
#include <vector>

namespace brevanto {

using Args = std::vector<std::string>;

/// Exit statuses of every command.
enum ExitStatus : int { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

struct Command {
    const char* name;
    /// One line for the tool's overview.
    const char* summary;
    /// The command's --help text.
    const char* help;
    /// Null for a command that is announced but not built yet.
    int (*run)(const Args& args);
};

/// Every command, in the order the overview lists them.
const std::vector<Command>& AllCommands();

int RunPack(const Args& args);
int RunList(const Args& args);
int RunExtract(const Args& args);
int RunMaterial(const Args& args);
int RunMissing(const Args& args);
int RunCheck(const Args& args);
int RunPackOwn(const Args& args);

}  // namespace brevanto
