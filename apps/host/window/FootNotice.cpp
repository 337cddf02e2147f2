// The notice line at the foot of the therapist's window.
#include "window/FootNotice.h"

#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "window/FormParts.h"
#include "window/WindowTexts.h"

namespace host {

namespace {
// Keeps one notice label per window, found again by this name. ShowFootNotice creates the label
// when the lookup fails and otherwise replaces its caption, while PlaceFootNotice only moves an
// existing one. ShowNoViewerNotice supplies a fixed pattern.
constexpr const char* kName = "LKomunikat";
constexpr int kMargin = 16;
}  // namespace

void PlaceFootNotice(tk::Form& window)
{
    if (auto* notice = dynamic_cast<tk::Label*>(window.FindComponent(kName))) {
        // A client area of 600 by 400 gives left 16, top 378, width 568.
        notice->SetBounds(kMargin, window.ClientHeight() - kFootNoticeHeight - 4, window.ClientWidth() - 2 * kMargin,
                          kFootNoticeHeight);
    }
}

tk::Label* ShowFootNotice(tk::Form& window, const std::string& pattern, const std::string& value)
{
    auto* notice = dynamic_cast<tk::Label*>(window.FindComponent(kName));
    if (notice == nullptr) {
        notice = window.Make<tk::Label>();
        // Must come before PlaceFootNotice below, which finds the label by name.
        notice->SetName(kName);
        notice->SetParent(&window);
        tk::Font font;
        font.name = "Verdana";
        font.size = 9;
        font.color = tk::RGB(176, 0, 0);
        notice->SetFont(font);
        PlaceFootNotice(window);
    }
    notice->SetCaption(Pl(Formatted(pattern, value)));
    return notice;
}

tk::Label* ShowNoViewerNotice(tk::Form& window, const std::string& path)
{
    return ShowFootNotice(window, texts::kNoPdfViewer, path);
}

}  // namespace host
