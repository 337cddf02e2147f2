// Failure, warning and usage messages of the brevanto tool, and names as it shows them.
#include "ToolOutput.h"

#include <iostream>

#include "platform/Cp1250.h"
#include "platform/Utf8.h"

namespace brevanto {

int Fail(const std::string& message)
{
    std::cerr << "brevanto: " << platform::EscapeControls(message) << '\n';
    return ExitFailure;
}

void Warn(const std::string& message)
{
    std::cerr << "brevanto: warning: " << platform::EscapeControls(message) << '\n';
}

std::string Shown(const std::string& cp1250)
{
    return platform::EscapeControls(platform::Cp1250ToUtf8(cp1250));
}

int UsageError(const std::string& command, const std::string& message)
{
    std::cerr << "brevanto " << command << ": " << platform::EscapeControls(message) << " (see brevanto " << command
              << " --help)\n";
    return ExitUsage;
}

}  // namespace brevanto
