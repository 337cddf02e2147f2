// The module-information record.
#include "module/ScriptInfo.h"

#include <cstring>

namespace {

// Fills the record once, on the first request; later requests get the same object.
SCRIPT_INIT MakeScriptInfo()
{
    SCRIPT_INIT info;
    std::memset(&info, 0, sizeof info);
    // Copying one byte less than the field leaves its last zero in place, so a longer text would
    // be cut but still terminated.
    std::strncpy(info.shortName, "Dolmira", sizeof info.shortName - 1);
    std::strncpy(info.title, "Trevolin", sizeof info.title - 1);
    std::strncpy(info.moduleId, "Brevanto", sizeof info.moduleId - 1);
    return info;
}

}  // namespace

const SCRIPT_INIT& ModuleScriptInfo()
{
    static const SCRIPT_INIT info = MakeScriptInfo();
    return info;
}
