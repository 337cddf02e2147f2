// The host's side of one loaded module: the calls in their order (info,
// initialisation with the host's application and screen, embedding of the
// settings panel, the results callback, trainings, finalisation) and the
// results handed on to whoever listens.
#pragma once

#include <functional>
#include <string>

#include "common/TrainingRecord.h"
#include "module/ModuleLibrary.h"

namespace tk {
class Application;
class Control;
class Form;
class Panel;
}  // namespace tk

namespace host {

struct ModuleInfo {
    std::string shortName, title, moduleId;  // UTF-8
};

/// The module's names, from GetScriptInfo (which needs no initialisation).
ModuleInfo ReadModuleInfo(ModuleLibrary& module);

class ModuleSession {
public:
    using ResultsHandler = std::function<void(const TrainingRecord&)>;

    ModuleSession(ModuleLibrary& module, tk::Application& app);
    /// Finalises the module when that has not been done.
    ~ModuleSession();
    ModuleSession(const ModuleSession&) = delete;
    ModuleSession& operator=(const ModuleSession&) = delete;

    ModuleInfo Info() const;
    /// InitializeScriptForms, then embeds the panel in `container` at
    /// (left, top) and registers the callback. The module's result.
    int Initialize(tk::Control& container, int left = 0, int top = 0);
    bool Initialized() const { return initialized_; }
    /// Registers or unregisters the results callback.
    void SetCallback(bool on);
    /// Runs one training; the module's result.
    int Show(int value1, int value2);
    void Finalize();

    tk::Panel* Panel() const;
    tk::Form* ExerciseForm() const;
    /// When a training is in front: presses Esc on it, as its user leaves it
    /// (the task already judged counts), so that closing it then keeps what
    /// Esc keeps. False when none is.
    bool PressEscOnTraining();
    /// Receives every record that reaches the callback, during the callback.
    void SetResultsHandler(ResultsHandler handler) { handler_ = std::move(handler); }

private:
    static void Callback(TRN_RESULTS& results);

    ModuleLibrary& module_;
    tk::Application& app_;
    ResultsHandler handler_;
    bool initialized_ = false;
    // The C callback carries no context: the session that registered it.
    static ModuleSession* current_;
};

}  // namespace host
