// brevanto list ARCHIVE: the directory as the module reads it.
#include <iostream>

#include "Command.h"
#include "ToolOutput.h"
#include "material/ResDatFile.h"
#include "platform/Utf8.h"

namespace brevanto {

// Opens the archive and prints one tab-separated line for each entry the reader kept, or stops
// with a message before any output if it cannot be opened.
int RunList(const Args& args)
{
    if (args.size() != 1) return UsageError("list", "expects one ARCHIVE");
    const RESDATFILE archive(args[0]);
    if (archive.Status() != 0) return Fail(args[0] + ": " + archive.FailureReason());
    for (const FILEENTRY& e : archive.Entries())
        std::cout << static_cast<int>(e.kind) << '\t' << e.offset << '\t' << e.size << '\t' << Shown(e.name) << '\n';
    // The note goes to stderr, so stdout holds entry lines only, and it leaves the exit status
    // unchanged.
    if (archive.SkippedEntries() > 0)
        std::cerr << "brevanto: " << platform::EscapeControls(args[0]) << ": " << archive.SkippedEntries()
                  << " entries point outside the file and were left out\n";
    return std::cout.flush() ? ExitOk : ExitFailure;
}

}  // namespace brevanto
