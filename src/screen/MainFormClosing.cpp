// The end of a training: the results record finalised from all blocks with
// the settings panel's control states, the two closing log lines, the
// delivery to the host's callback and the reset of the record.
#include <string>

#include "engine/ResetResults.h"
#include "log/Log.h"
#include "platform/Clock.h"
#include "platform/Formatting.h"
#include "platform/PolishText.h"
#include "screen/MainForm.h"
#include "settings/ParList.h"
#include "toolkit/Application.h"
#include "toolkit/Panel.h"

using platform::Pl;

void TBrevantoMainForm::DeliverResults()
{
    TRN_RESULTS& r = scenario.results;
    const auto props = [this] {
        return scenario.settingsPanel != nullptr ? ControlStateText(*scenario.settingsPanel) : std::string();
    };
    scenario.CloseBlock();
    scenario.FinaliseResults(props());

    const double percent = r.Total >= scenario.settings.MinLiczbaZadan ? 99.0 : 0.0;
    const platform::RegionalFormats& formats = App().Formats();
    const Log log(App());
    const std::string script = r.Script != nullptr ? r.Script : "";
    log.Write(Pl("Zamknięcie: ") + "Ekranow=" + std::to_string(r.Total) + ";" +
                  "CzasPracy=" + platform::TimeToStr(r.CzasPracy, formats) + ";" +
                  "Percent=" + platform::FloatToStr(percent, formats) + ";" + "UsrBreak=" + (userBreak ? "1" : "0") +
                  ";" + "Props=" + scenario.propsText + "Script=" + script + ";",
              Log::ModuleName);

    // Closed and finalised again, as the record always was: the blocks are
    // merged already, so this adds nothing and only takes the working time
    // and the control states anew, after the log line.
    scenario.CloseBlock();
    scenario.FinaliseResults(props());
    r.Percent = percent;
    r.UsrBreak = userBreak ? 1 : 0;
    log.Write("Ustawienia: LevelStart=" + std::to_string(r.LevelStart) + ";" +
                  "LevelStop=" + std::to_string(r.LevelStop) + ";" + "Correct=" + std::to_string(r.Correct) + ";" +
                  "Incorrect=" + std::to_string(r.Incorrect) + ";" + "Total=" + std::to_string(r.Total) + ";" +
                  "TimeExp=" + std::to_string(r.TimeExp) + ";",
              Log::ModuleName);

    if (resultsCallback != nullptr) resultsCallback(r);
    ResetResults(r, App().Clock().Now());
}
