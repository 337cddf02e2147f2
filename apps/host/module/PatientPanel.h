// The settings panel handed from one patient to the next as a clean start:
// first back to the panel as the module built it (every value, and which
// controls are enabled), then the chosen patient's stored settings. So
// nothing of the patient before stays behind, not even in a disabled
// control, and a switch gives what a fresh start with that patient gives.
// The window's chooser and the scripted mode's `patient` both switch here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "module/ControlStateRestore.h"

namespace tk {
class Control;
}

namespace host {

class PatientPanel {
public:
    /// Takes the panel as it is now (just built) as every new patient's start.
    void TakeDefaults(tk::Control& panel);
    bool HasDefaults() const { return !defaults_.empty(); }

    /// Puts the panel back to its defaults and then restores `settings`
    /// (a control-state text in the panel's CP1250) when there are any.
    RestoreReport SwitchTo(tk::Control& panel, const std::optional<std::string>& settings) const;

private:
    struct Start {
        tk::Control* control;
        std::string value;
        bool enabled;
    };
    std::string defaults_;
    std::vector<Start> starts_;
};

}  // namespace host
