// What the therapist's window and its forms share: how a control is made,
// the forms' background, and a text with a value filled in.
#pragma once

#include <string>

#include "toolkit/Form.h"
#include "toolkit/Types.h"

namespace host {

/// The background of the therapist's window and its forms.
constexpr tk::TColor kWindowBackground = tk::RGB(236, 240, 246);

/// A control of the form, under `parent`, named; the form's layout gives it
/// its place.
template <class T>
T* Add(tk::Form& form, tk::Control& parent, const char* name)
{
    T* c = form.Make<T>();
    c->SetName(name);
    c->SetParent(&parent);
    return c;
}

/// `pattern` with its "%s" replaced by `value`.
std::string Formatted(std::string pattern, const std::string& value);

}  // namespace host
