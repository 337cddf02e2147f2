// Switching the settings panel to another patient.
#include "module/PatientPanel.h"

#include "module/ControlDriver.h"
#include "toolkit/Control.h"

namespace host {

namespace {

template <class Visit>
void EachValueControl(tk::Control& container, const Visit& visit)
{
    for (tk::Control* child : container.Children()) {
        if (ControlValue(*child)) visit(*child);
        EachValueControl(*child, visit);
    }
}

}  // namespace

void PatientPanel::TakeDefaults(tk::Control& panel)
{
    defaults_ = CurrentControlStates(panel);
    starts_.clear();
    EachValueControl(panel, [this](tk::Control& c) { starts_.push_back({&c, *ControlValue(c), c.Enabled()}); });
}

RestoreReport PatientPanel::SwitchTo(tk::Control& panel, const std::optional<std::string>& settings) const
{
    // The values first (the panel's rules run as they change), then which
    // controls are enabled as built: a rule may have disabled one for the
    // patient before that no value of the next patient enables again.
    RestoreControlStates(panel, defaults_);
    for (const Start& start : starts_) {
        start.control->SetEnabled(start.enabled);
    }
    if (!settings) return {};
    return RestoreControlStates(panel, *settings);
}

}  // namespace host
