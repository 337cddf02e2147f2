// The eight functions the host calls. None of them lets an error reach the
// host: failures are shown through the host application's error display or
// a message box and reported as -1.
#include <cstring>
#include <exception>
#include <string>
#include <utility>

#include "engine/ResetResults.h"
#include "module/ModuleState.h"
#include "module/ScriptInfo.h"
#include "screen/MainForm.h"
#include "settings/PanelCont.h"
#include "tarnilo/module.h"
#include "toolkit/Application.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/Panel.h"

namespace {

/// The text of the error being handled; empty for one that carries none.
std::string CurrentErrorText()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

}  // namespace

extern "C" {

int32_t InitializeScriptForms(tk::Application* hostApplication, tk::Screen* hostScreen)
{
    if (hostApplication == nullptr) return -1;
    ModuleState& module = ModuleState::Get();
    // Called again without FinalizeScriptForms: new forms would leave the
    // first pair orphaned in the host's application (and destroying them
    // could pull a form out from under a training that runs), so the module
    // keeps the forms it has and answers as they stand.
    if (module.mainForm != nullptr || module.panelForm != nullptr)
        return module.mainForm == nullptr || module.mainForm->ArchiveFailed() || module.mainForm->LoadFailed() ? -1 : 0;
    module.UseHost(*hostApplication, hostScreen);
    module.panelForm = nullptr;
    module.mainForm = nullptr;
    try {
        module.panelForm = hostApplication->Make<TBrevantoPanelForm>();
        module.mainForm = hostApplication->Make<TBrevantoMainForm>();
        // The exercise form reads its settings from the panel form and the
        // engine writes the level it reaches back into it.
        module.mainForm->panelForm = module.panelForm;
        module.mainForm->scenario.panelWriteBack = module.panelForm;
    } catch (...) {
        const std::string text = CurrentErrorText();
        try {
            hostApplication->ShowError(text);
        } catch (...) {
        }
        return -1;
    }
    if (module.mainForm->ArchiveFailed() || module.mainForm->LoadFailed()) return -1;
    return 0;
}

}  // extern "C"

namespace {

/// Destroys the forms FinalizeScriptForms let go of during a training.
void FreeRetiredForms(ModuleState& module)
{
    if (TBrevantoPanelForm* form = module.retiredPanelForm) {
        module.retiredPanelForm = nullptr;
        form->Free();
    }
    if (TBrevantoMainForm* form = module.retiredMainForm) {
        module.retiredMainForm = nullptr;
        form->Free();
    }
}

/// Marks the training as running for the life of one ShowExerForm call.
struct TrainingScope {
    explicit TrainingScope(ModuleState& m) : module(m) { module.trainingRunning = true; }
    ~TrainingScope()
    {
        module.trainingRunning = false;
        FreeRetiredForms(module);
    }
    TrainingScope(const TrainingScope&) = delete;
    TrainingScope& operator=(const TrainingScope&) = delete;
    ModuleState& module;
};

}  // namespace

extern "C" {

int32_t ShowExerForm(int32_t hostValue1, int32_t hostValue2)
{
    ModuleState& module = ModuleState::Get();
    if (module.mainForm == nullptr) return -1;
    // Called again while a training runs (from a timer, or from the results
    // callback inside the closing): a second modal showing of the same form
    // would restart the training under way, and its record would be reset
    // as soon as the first callback returns. Refused, nothing touched.
    if (module.trainingRunning) return -1;
    TBrevantoMainForm& form = *module.mainForm;
    const TrainingScope scope(module);
    try {
        CThisScenario& scenario = form.scenario;
        ResetResults(scenario.results, form.App().Clock().Now());
        scenario.settingsPanel = module.panelForm != nullptr ? module.panelForm->Panel_Brevanto : nullptr;
        scenario.results.HostValue1 = hostValue1;
        scenario.results.HostValue2 = hostValue2;
        form.ShowModal();
        return 0;
    } catch (...) {
        const std::string text = CurrentErrorText();
        try {
            form.App().MessageBox(text, "kel_Brevanto", tk::MB_OK);
        } catch (...) {
        }
        try {
            form.Close();
            if (form.Visible()) form.Hide();
        } catch (...) {
        }
        return -1;
    }
}

tk::Form* GetExerFormAddress()
{
    return ModuleState::Get().mainForm;
}

tk::Form* GetPropFormAddress()
{
    return ModuleState::Get().panelForm;
}

tk::Panel* GetPanelAddress()
{
    const TBrevantoPanelForm* form = ModuleState::Get().panelForm;
    return form != nullptr ? form->Panel_Brevanto : nullptr;
}

void FinalizeScriptForms()
{
    ModuleState& module = ModuleState::Get();
    if (module.trainingRunning) {
        // Called during a training (from a timer or the results callback):
        // the forms stop being the module's at once, the training closes
        // and delivers its record, and both forms are destroyed when
        // ShowExerForm has returned; destroying them now would pull them
        // out from under the running training.
        if (module.panelForm != nullptr) module.retiredPanelForm = std::exchange(module.panelForm, nullptr);
        if (module.mainForm != nullptr) {
            module.retiredMainForm = std::exchange(module.mainForm, nullptr);
            module.retiredMainForm->Close();
        }
        return;
    }
    if (TBrevantoPanelForm* form = module.panelForm) {
        module.panelForm = nullptr;
        form->Free();
    }
    if (TBrevantoMainForm* form = module.mainForm) {
        module.mainForm = nullptr;
        form->Free();
    }
}

void GetScriptInfo(SCRIPT_INIT* info)
{
    if (info != nullptr) std::memcpy(info, &ModuleScriptInfo(), sizeof(SCRIPT_INIT));
}

int32_t SetCallbackFunction(ResultsCallback callback)
{
    // Without an exercise form there is nowhere to keep it; the host must
    // not call this before InitializeScriptForms.
    if (TBrevantoMainForm* form = ModuleState::Get().mainForm) form->resultsCallback = callback;
    return 0;
}

}  // extern "C"
