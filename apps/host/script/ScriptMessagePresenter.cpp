// Printing message boxes and answering them.
#include "script/ScriptMessagePresenter.h"

#include "common/Json.h"
#include "platform/Cp1250.h"

namespace host {

// Turns each box into a JSON event and answers it at once, so no box holds up the script. The
// answer depends only on the low four flag bits; the higher ones change nothing.
int DefaultAnswer(unsigned flags)
{
    switch (flags & 0xFu) {
    case tk::MB_YESNO:
    case tk::MB_YESNOCANCEL: return tk::IDYES;
    case tk::MB_CANCELONLY: return tk::IDCANCEL;
    default: return tk::IDOK;
    }
}

int ScriptMessagePresenter::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    JsonObject o;
    o.Add("event", "message").Add("text", platform::Cp1250ToUtf8(text));
    // An empty caption is left out of the event altogether.
    if (!caption.empty()) {
        o.Add("caption", platform::Cp1250ToUtf8(caption));
    }
    events_.Line(o.Str());
    return DefaultAnswer(flags);
}

void ScriptMessagePresenter::ShowError(const std::string& text)
{
    events_.Line(JsonObject().Add("event", "message").Add("text", platform::Cp1250ToUtf8(text)).Str());
}

}  // namespace host
