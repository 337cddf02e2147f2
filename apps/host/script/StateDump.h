// What a person would see on a form, as JSON: every control with its place,
// looks and state; the screen state the form reports about itself merged in.
#pragma once

#include <string>

namespace tk {
class Control;
class Form;
}  // namespace tk

namespace host {

/// One control as a JSON object (name, kind, parent, bounds, visible,
/// enabled, text, font, colours (pen and brush too for a shape), and
/// `checked` for check boxes and radio buttons). Texts are UTF-8.
std::string ControlJson(const tk::Control& control);

/// A JSON array of every control of the form, the form first, in tree order.
std::string ControlsJson(const tk::Form& form);

/// The "dump" event: the screen state (the JSON object a training's form
/// reports, or empty when no training is on the screen: the state is then
/// null), and the controls of `front`.
std::string DumpJson(const std::string& stateJson, const tk::Form& front);

/// A colour as "#rrggbb".
std::string ColourText(unsigned colour);

}  // namespace host
