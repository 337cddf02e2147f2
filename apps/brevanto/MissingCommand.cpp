// brevanto missing ARCHIVE: the log line of missing pictures and recordings
// that the module writes after loading the material, in UTF-8.
#include <iostream>
#include <vector>

#include "Command.h"
#include "ToolOutput.h"
#include "log/Log.h"
#include "material/CThisScenario.h"
#include "platform/Cp1250.h"
#include "platform/Utf8.h"

namespace brevanto {

int RunMissing(const Args& args)
{
    if (args.size() != 1) return UsageError("missing", "expects one ARCHIVE");
    RESDATFILE archive(args[0]);
    if (archive.Status() != 0) return Fail(args[0] + ": " + archive.FailureReason());
    std::vector<CPoziom> sections;
    // The module reports only after a successful load.
    if (!CThisScenario::ReadMaterial(archive, sections, nullptr))
        return Fail(args[0] + ": the material does not load (no kel_Brevanto.txt or a read error)");
    const std::string line = Log::Transform(CThisScenario::MissingResourcesText(archive, sections));
    // The report's own line breaks and tabs stay; other control bytes of names are shown escaped.
    std::cout << platform::EscapeControls(platform::Cp1250ToUtf8(line), "\t\n") << '\n';
    return std::cout.flush() ? ExitOk : ExitFailure;
}

}  // namespace brevanto
