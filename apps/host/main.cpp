// tarnilo-host: loads an exercise module and runs it, in the therapist's
// window, in the scripted headless mode, or exports the stored history.
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "HostMain.h"
#include "HostOptions.h"
#include "script/ScriptRunner.h"
#include "tarnilo/Version.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    host::HostOptions options;
    try {
        options = host::ParseHostOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << "tarnilo-host: " << e.what() << "\n" << host::UsageText();
        return 64;
    }
    if (options.help) {
        std::cout << host::UsageText() << host::ScriptCommandsHelp();
        return 0;
    }
    if (options.version) {
        std::cout << "tarnilo-host " << tarnilo::kVersion << "\n";
        return 0;
    }
    return host::RunHost(options);
}
