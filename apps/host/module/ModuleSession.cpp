// Driving the module through its entry points.
#include "module/ModuleSession.h"

#include <cstring>

#include "platform/Cp1250.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Panel.h"
#include "toolkit/Screen.h"
#include "toolkit/VirtualKeys.h"

namespace host {

ModuleSession* ModuleSession::current_ = nullptr;

namespace {

std::string Field(const char* data, size_t width)
{
    return platform::Cp1250ToUtf8(std::string(data, strnlen(data, width)));
}

}  // namespace

ModuleSession::ModuleSession(ModuleLibrary& module, tk::Application& app) : module_(module), app_(app) {}

ModuleSession::~ModuleSession()
{
    Finalize();
    if (current_ == this) {
        current_ = nullptr;
    }
}

ModuleInfo ReadModuleInfo(ModuleLibrary& module)
{
    SCRIPT_INIT info{};
    module.GetScriptInfo(&info);
    return {Field(info.shortName, sizeof info.shortName), Field(info.title, sizeof info.title),
            Field(info.moduleId, sizeof info.moduleId)};
}

ModuleInfo ModuleSession::Info() const
{
    return ReadModuleInfo(module_);
}

int ModuleSession::Initialize(tk::Control& container, int left, int top)
{
    const int result = module_.InitializeScriptForms(&app_, &app_.GetScreen());
    initialized_ = true;
    if (tk::Panel* panel = module_.GetPanelAddress()) {
        panel->SetParent(&container);
        panel->SetBounds(left, top, panel->Width(), panel->Height());
        panel->Show();
    }
    // The module defines no callback without an exercise form.
    if (module_.GetExerFormAddress() != nullptr) {
        SetCallback(true);
    }
    return result;
}

void ModuleSession::SetCallback(bool on)
{
    current_ = on ? this : nullptr;
    module_.SetCallbackFunction(on ? &ModuleSession::Callback : nullptr);
}

int ModuleSession::Show(int value1, int value2)
{
    // The exercise screen hides the mouse cursor for a touch screen and
    // leaves it so; the host's own window gets its cursor back afterwards.
    tk::Screen& screen = app_.GetScreen();
    const tk::Cursor cursor = screen.GetCursor();
    const int result = module_.ShowExerForm(value1, value2);
    screen.SetCursor(cursor);
    return result;
}

void ModuleSession::Finalize()
{
    if (!initialized_) {
        return;
    }
    // The panel goes with the settings form; take it out of the host's
    // window first so that the window never holds a freed control.
    if (tk::Panel* panel = module_.GetPanelAddress()) {
        panel->SetParent(nullptr);
    }
    module_.FinalizeScriptForms();
    initialized_ = false;
}

tk::Panel* ModuleSession::Panel() const
{
    return module_.GetPanelAddress();
}
tk::Form* ModuleSession::ExerciseForm() const
{
    return module_.GetExerFormAddress();
}

void ModuleSession::Callback(TRN_RESULTS& results)
{
    if (current_ != nullptr && current_->handler_) {
        current_->handler_(TrainingRecord::FromResults(results));
    }
}

bool ModuleSession::PressEscOnTraining()
{
    tk::Form* training = ExerciseForm();
    if (training == nullptr || !training->Visible() || app_.ActiveForm() != training) return false;
    app_.KeyDown(tk::VK_ESCAPE, 0);
    app_.KeyUp(tk::VK_ESCAPE, 0);
    return true;
}

}  // namespace host
