// Virtual time and script-fed modal loops.
#include "script/ScriptBackend.h"

namespace host {

// Feeds modal loops from the script: each pass first runs time owed from an interrupted wait, and
// only then takes another step.
ScriptBackend::ScriptBackend(platform::TDateTime start, EventSink& events)
    : clock_(start), silent_(clock_, platform::SilentSoundPlayer::PlayRecords::Drop), reporting_(silent_, events),
      messages_(events)
{}

bool ScriptBackend::WaitAndDispatch(std::optional<int64_t>)
{
    if (time_.RunOwed()) {
        return true;
    }
    return steps_ ? steps_() : false;
}

}  // namespace host
