// Failure and usage messages of the brevanto tool.
#include "ToolOutput.h"

#include <iostream>

namespace brevanto {

int Fail(const std::string& message)
{
    std::cerr << "brevanto: " << message << '\n';
    return ExitFailure;
}

int UsageError(const std::string& command, const std::string& message)
{
    std::cerr << "brevanto " << command << ": " << message << " (see brevanto " << command << " --help)\n";
    return ExitUsage;
}

}  // namespace brevanto
