// Drives the settings form as a user would on the headless backend: finds the
// controls by their run-time names, types into edits and leaves them with
// Tab, clicks up-down arrows and check boxes, chooses list items.
#pragma once

#include <memory>
#include <string>

#include "settings/PanelCont.h"
#include "support/HeadlessApp.h"
#include "toolkit/CheckBox.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Label.h"
#include "toolkit/RadioButton.h"
#include "toolkit/UpDown.h"

namespace settingstest {

/// Texts in the tests are UTF-8; the module's are CP1250.
std::string Cp(const std::string& utf8);

class PanelDriver {
public:
    /// Creates the settings form in a headless application; `show` shows it
    /// (running its show handler), as the host does before anyone edits it.
    explicit PanelDriver(bool show = true);

    TBrevantoPanelForm& Form() { return *form_; }
    tk::Application& App() { return *h_.app; }
    tk::RecordingMessagePresenter& Boxes() { return h_.boxes(); }

    /// A control by its name before the module prefix ("EPoziom").
    tk::Control& Named(const std::string& baseName);
    tk::CheckBox& Box(const std::string& baseName);
    tk::Edit& Field(const std::string& baseName);
    tk::UpDown& Spin(const std::string& baseName);
    tk::ComboBox& List(const std::string& baseName);
    tk::RadioButton& Radio(const std::string& baseName);

    /// Focuses the edit, selects its text, deletes it with Backspace, types
    /// `text` (UTF-8) and leaves the edit with Tab.
    void TypeInto(const std::string& editName, const std::string& text);
    /// Clicks the upper or lower arrow of an up-down `times` times.
    void ClickUp(const std::string& upDownName, int times = 1);
    void ClickDown(const std::string& upDownName, int times = 1);
    /// Clicks a check box (or radio button) with the mouse.
    void Click(const std::string& baseName);
    /// Sets a check box to a tick state by clicking it when it differs.
    void SetTick(const std::string& boxName, bool ticked);
    /// Chooses an item of a drop-down list as the user does.
    void Choose(const std::string& listName, int index);

    /// The texts of the message boxes shown so far, in order.
    std::vector<std::string> BoxTexts() const;

private:
    void ClickArrow(const std::string& upDownName, bool up, int times);

    testsupport::HeadlessApp h_;
    TBrevantoPanelForm* form_ = nullptr;
};

}  // namespace settingstest
