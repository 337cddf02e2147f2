// brevanto: the material tool for authors of archives. Picks the command from
// the first argument and hands it the rest.
#include <cstring>
#include <iostream>
#include <string>

#include "Command.h"
#include "tarnilo/Version.h"

namespace {

// The command list printed here and the lookup in main both walk AllCommands(), so an entry in
// that table is at once listed and recognised. The caller picks the stream: stdout when help was
// asked for, stderr when the command line was wrong.
void PrintOverview(std::ostream& out)
{
    out << "usage: brevanto COMMAND [ARGS...]\n"
           "       brevanto COMMAND --help\n"
           "       brevanto --version\n"
           "\n"
           "The material tool for the archives of the exercise module. Names on the\n"
           "command line and in output are UTF-8; inside an archive they are code\n"
           "page 1250.\n"
           "\n"
           "commands:\n";
    // Names are padded to ten columns, so a four-letter name gets six spaces. A name must not
    // exceed ten characters: the unsigned subtraction would wrap to a huge count and the string
    // constructor would throw.
    for (const brevanto::Command& c : brevanto::AllCommands())
        out << "  " << c.name << std::string(10 - std::strlen(c.name), ' ') << c.summary << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintOverview(std::cerr);
        return brevanto::ExitUsage;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintOverview(std::cout);
        return brevanto::ExitOk;
    }
    if (name == "--version") {
        std::cout << "brevanto " << tarnilo::kVersion << '\n';
        return brevanto::ExitOk;
    }
    for (const brevanto::Command& c : brevanto::AllCommands()) {
        if (name != c.name) continue;
        const brevanto::Args args(argv + 2, argv + argc);
        // Help is looked for at any position and before run is checked, so it also works for a
        // command whose run is null.
        for (const std::string& a : args) {
            if (a == "--help" || a == "-h") {
                std::cout << c.help;
                return brevanto::ExitOk;
            }
        }
        if (c.run == nullptr) {
            std::cerr << "brevanto " << name << ": not yet available in this version\n";
            return brevanto::ExitFailure;
        }
        return c.run(args);
    }
    std::cerr << "brevanto: unknown command \"" << name << "\"\n";
    PrintOverview(std::cerr);
    return brevanto::ExitUsage;
}
