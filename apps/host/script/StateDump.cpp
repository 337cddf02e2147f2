// Describing forms and controls as JSON.
#include "script/StateDump.h"

#include <cstdio>

#include "common/Json.h"
#include "platform/Cp1250.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Form.h"
#include "toolkit/RadioButton.h"
#include "toolkit/Shape.h"

namespace host {

// Turns a form's controls into JSON text. DumpJson builds the event object and gets its control
// array from ControlsJson, whose Walk goes depth first and appends one ControlJson object per
// control. Nothing is kept between calls, so each result shows the controls as they are at that
// moment.
std::string ColourText(unsigned colour)
{
    // A hash, six hex digits and the terminator fill the 8 bytes exactly: red 176, green 0, blue 0
    // gives "#b00000".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", tk::RedOf(colour), tk::GreenOf(colour), tk::BlueOf(colour));
    return buf;
}

std::string ControlJson(const tk::Control& c)
{
    // A control without a parent gets an empty parent name.
    JsonObject o;
    o.Add("name", c.Name())
        .Add("kind", tk::KindName(c.Kind()))
        .Add("parent", c.Parent() ? c.Parent()->Name() : std::string())
        .Add("left", c.Left())
        .Add("top", c.Top())
        .Add("width", c.Width())
        .Add("height", c.Height())
        .Add("visible", c.Visible())
        .Add("enabled", c.Enabled())
        .Add("text", platform::Cp1250ToUtf8(c.Text()))
        .Add("fontSize", c.GetFont().size)
        .Add("bold", c.GetFont().bold)
        .Add("color", ColourText(c.EffectiveColor()))
        .Add("fontColor", ColourText(c.GetFont().color));
    // A shape is drawn in its own pen and brush colours.
    if (c.Kind() == tk::ComponentKind::Shape) {
        // The cast is unchecked and relies on Kind() matching the control's real class.
        const auto& shape = static_cast<const tk::Shape&>(c);
        o.Add("penColor", ColourText(shape.GetPen().color)).Add("brushColor", ColourText(shape.GetBrush().color));
    }
    if (c.Kind() == tk::ComponentKind::CheckBox) {
        o.Add("checked", static_cast<const tk::CheckBox&>(c).Checked());
    } else if (c.Kind() == tk::ComponentKind::RadioButton) {
        o.Add("checked", static_cast<const tk::RadioButton&>(c).Checked());
    }
    return o.Str();
}

namespace {

void Walk(const tk::Control& c, std::string& out)
{
    // The text starts as "[", so length 1 means the first control, which takes no comma.
    if (out.size() > 1) {
        out += ',';
    }
    out += ControlJson(c);
    for (const tk::Control* child : c.Children()) {
        Walk(*child, out);
    }
}

}  // namespace

std::string ControlsJson(const tk::Form& form)
{
    std::string out = "[";
    Walk(form, out);
    out += ']';
    return out;
}

std::string DumpJson(const std::string& stateJson, const tk::Form& front)
{
    JsonObject o;
    o.Add("event", "dump");
    if (stateJson.empty()) {
        o.AddRaw("state", "null");
    } else {
        o.Merge(stateJson);
    }
    // The array is already JSON text, so it goes in raw.
    o.AddRaw("controls", ControlsJson(front));
    return o.Str();
}

}  // namespace host
