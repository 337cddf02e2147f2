// Driving the settings form as a user would.
#include "settings/PanelDriver.h"

#include <stdexcept>

#include "platform/Cp1250.h"
#include "toolkit/VirtualKeys.h"

namespace settingstest {

// Turns the short names used in tests into real controls and acts on them mostly through the
// application's keyboard and mouse input, so that the form's own handlers run as they would for a
// user. Every lookup goes through Named, and the typed getters add a check of the control's kind.
// A wrong name, a wrong kind or a disabled edit or list ends in an exception that names the
// control. Text is converted to CP1250 on its way in and back to UTF-8 on its way out.
std::string Cp(const std::string& utf8)
{
    return platform::Utf8ToCp1250(utf8);
}

PanelDriver::PanelDriver(bool show)
{
    form_ = h_.app->Make<TBrevantoPanelForm>();
    if (show) {
        form_->Show();
    }
}

// The result is cast without a check, so the name must belong to a visual control and not to some
// other kind of component.
tk::Control& PanelDriver::Named(const std::string& baseName)
{
    tk::Component* found = form_->FindComponent("Brevanto" + baseName);
    if (found == nullptr) {
        throw std::runtime_error("no control named Brevanto" + baseName);
    }
    return static_cast<tk::Control&>(*found);
}

namespace {

// The kind comparison is what makes the cast valid, so callers must pass the kind that belongs to
// T.
template <class T>
T& As(tk::Control& control, tk::ComponentKind kind)
{
    if (control.Kind() != kind) {
        throw std::runtime_error(control.Name() + " is a " + tk::KindName(control.Kind()));
    }
    return static_cast<T&>(control);
}

}  // namespace

tk::CheckBox& PanelDriver::Box(const std::string& n)
{
    return As<tk::CheckBox>(Named(n), tk::ComponentKind::CheckBox);
}
tk::Edit& PanelDriver::Field(const std::string& n)
{
    return As<tk::Edit>(Named(n), tk::ComponentKind::Edit);
}
tk::UpDown& PanelDriver::Spin(const std::string& n)
{
    return As<tk::UpDown>(Named(n), tk::ComponentKind::UpDown);
}
tk::ComboBox& PanelDriver::List(const std::string& n)
{
    return As<tk::ComboBox>(Named(n), tk::ComponentKind::ComboBox);
}
tk::RadioButton& PanelDriver::Radio(const std::string& n)
{
    return As<tk::RadioButton>(Named(n), tk::ComponentKind::RadioButton);
}

void PanelDriver::TypeInto(const std::string& editName, const std::string& text)
{
    tk::Edit& edit = Field(editName);
    if (!edit.EnabledInTree()) {
        throw std::runtime_error(edit.Name() + " is disabled: no one can type into it");
    }
    edit.SetFocus();
    edit.SelectAll();
    h_.app->KeyDown(tk::VK_BACK, 0);
    h_.app->KeyUp(tk::VK_BACK, 0);
    if (!text.empty()) {
        h_.app->TypeText(Cp(text));
    }
    // Tab moves the focus away, so whatever the form does on leaving an edit has happened before
    // this returns.
    h_.app->KeyDown(tk::VK_TAB, 0);
    h_.app->KeyUp(tk::VK_TAB, 0);
}

void PanelDriver::ClickArrow(const std::string& upDownName, bool up, int times)
{
    tk::UpDown& spin = Spin(upDownName);
    // A quarter and three quarters of the height fall in the middle of each arrow: on a 24-pixel
    // up-down, 6 and 18.
    const tk::Point p = spin.ClientToForm({spin.Width() / 2, up ? spin.Height() / 4 : spin.Height() * 3 / 4});
    for (int i = 0; i < times; ++i) {
        h_.app->MouseDown(*form_, p.x, p.y, tk::MouseButton::Left);
        h_.app->MouseUp(*form_, p.x, p.y, tk::MouseButton::Left);
    }
}

void PanelDriver::ClickUp(const std::string& n, int times)
{
    ClickArrow(n, true, times);
}
void PanelDriver::ClickDown(const std::string& n, int times)
{
    ClickArrow(n, false, times);
}

void PanelDriver::Click(const std::string& baseName)
{
    h_.app->ClickControl(Named(baseName));
}

void PanelDriver::SetTick(const std::string& boxName, bool ticked)
{
    // Clicking only on a difference makes repeated calls harmless; an unconditional click would
    // flip the box back.
    if (Box(boxName).Checked() != ticked) {
        Click(boxName);
    }
}

void PanelDriver::Choose(const std::string& listName, int index)
{
    tk::ComboBox& list = List(listName);
    // The item is chosen by a direct call and not through the mouse, so the disabled state has to
    // be checked here.
    if (!list.EnabledInTree()) {
        throw std::runtime_error(list.Name() + " is disabled: no one can choose in it");
    }
    list.Choose(index);
}

std::vector<std::string> PanelDriver::BoxTexts() const
{
    std::vector<std::string> texts;
    for (const auto& shown : h_.backend.Recorder().Boxes()) {
        texts.push_back(platform::Cp1250ToUtf8(shown.text));
    }
    return texts;
}

}  // namespace settingstest
