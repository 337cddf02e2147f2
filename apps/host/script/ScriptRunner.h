// The scripted headless mode: runs a script of commands one line at a time,
// printing one JSON event per line. Inside a training (after `show`) the
// lines are run by the training's own modal loop, which asks for them one by
// one; `show` completes when the training has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/EventSink.h"
#include "module/ModuleSession.h"
#include "script/ScriptBackend.h"
#include "script/ScriptReader.h"

namespace tk {
class Application;
class Form;
}  // namespace tk

namespace host {

class ScriptRunner;

/// One command of the scripted mode: the words that name it, its row of
/// the README's command table (usage and effect), the check of its words
/// and what carries it out.
struct ScriptCommand {
    std::vector<std::string> names;
    std::string usage;
    std::string help;
    bool (*fits)(const std::vector<std::string>& words);
    bool (ScriptRunner::*run)(const std::string& line, const std::vector<std::string>& words);
};

class ScriptRunner {
public:
    ScriptRunner(tk::Application& app, ScriptBackend& backend, ModuleSession& session, tk::Form& hostForm,
                 EventSink& events);

    /// Runs the whole script, reading its lines as they are run; 0, or 2
    /// after a line that could not be read or carried out (reported as an
    /// "error" event).
    int Run(ScriptReader& script);
    /// Called when `init` has embedded the panel, before the next line.
    void SetAfterInit(std::function<void()> afterInit) { afterInit_ = std::move(afterInit); }
    /// What `patient NAME` does (with a store only): false, with the reason,
    /// when it cannot.
    using PatientSwitch = std::function<bool(const std::string& name, std::string& why)>;
    void SetPatientSwitch(PatientSwitch patientSwitch) { patientSwitch_ = std::move(patientSwitch); }
    /// Whether the program has been asked to end (a signal): looked at
    /// before each line; then no line runs any more, a training in front
    /// ends as Esc ends it, and Run returns.
    void SetQuitCheck(std::function<bool()> quitCheck) { quitCheck_ = std::move(quitCheck); }
    /// Every command, in the order of the README's table.
    static const std::vector<ScriptCommand>& Commands();

private:
    /// Runs the next line of the script; false when there is none left or
    /// the script has failed.
    bool Step();
    /// Carries out one line; false (with an error event) when it cannot.
    bool Execute(const std::string& line);
    bool Fail(const std::string& text);

    // The commands, each given its line and the line's words.
    bool Info(const std::string& line, const std::vector<std::string>& words);
    bool Init(const std::string& line, const std::vector<std::string>& words);
    bool Callback(const std::string& line, const std::vector<std::string>& words);
    bool SetOrGet(const std::string& line, const std::vector<std::string>& words);
    bool Show(const std::string& line, const std::vector<std::string>& words);
    bool Wait(const std::string& line, const std::vector<std::string>& words);
    bool UntilStateCommand(const std::string& line, const std::vector<std::string>& words);
    bool Key(const std::string& line, const std::vector<std::string>& words);
    bool Type(const std::string& line, const std::vector<std::string>& words);
    bool AnswerCommand(const std::string& line, const std::vector<std::string>& words);
    bool Click(const std::string& line, const std::vector<std::string>& words);
    bool Dump(const std::string& line, const std::vector<std::string>& words);
    bool Screenshot(const std::string& line, const std::vector<std::string>& words);
    bool Finalize(const std::string& line, const std::vector<std::string>& words);
    bool PatientCommand(const std::string& line, const std::vector<std::string>& words);

    tk::Form& Front() const;
    std::string StateJson() const;
    bool KeyStroke(uint16_t key, uint8_t shift, char character);
    bool Answer(bool correct);
    /// Advances timer by timer until the screen is in `state` or the clock
    /// at `limitTick`. When the training is asked to end on the way, the
    /// rest is kept for the next step, which runs once the training's loop
    /// has ended.
    bool UntilState(int state, int64_t limitTick);

    tk::Application& app_;
    ScriptBackend& backend_;
    ModuleSession& session_;
    tk::Form& hostForm_;
    EventSink& events_;
    ScriptReader* script_ = nullptr;
    bool failed_ = false;
    int showing_ = 0;
    struct PendingUntil {
        int state;
        int64_t limitTick;
    };
    std::optional<PendingUntil> pendingUntil_;
    std::function<void()> afterInit_;
    PatientSwitch patientSwitch_;
    std::function<bool()> quitCheck_;
    bool quitting_ = false;
};

/// The commands for --help: usage and effect of each.
std::string ScriptCommandsHelp();

}  // namespace host
