// The headless backend: virtual time, silent sound, recorded message boxes,
// and modal loops fed from a queue of scripted steps.
#include "toolkit/HeadlessBackend.h"

#include "toolkit/Application.h"

namespace tk {

int RecordingMessagePresenter::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    int answer = 0;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else {
        // The first button of the box.
        switch (flags & 0xFu) {
        case MB_YESNO:
        case MB_YESNOCANCEL: answer = IDYES; break;
        case MB_CANCELONLY: answer = IDCANCEL; break;
        default: answer = IDOK; break;
        }
    }
    boxes_.push_back({text, caption, flags, false, answer});
    return answer;
}

void RecordingMessagePresenter::ShowError(const std::string& text)
{
    boxes_.push_back({text, std::string(), MB_OK | MB_ICONERROR, true, IDOK});
}

HeadlessBackend::HeadlessBackend(platform::TDateTime start) : clock_(start), sound_(clock_) {}

void HeadlessBackend::DropFile(Form& form, const std::string& path)
{
    if (app_ != nullptr) {
        app_->FileDropped(form, path);
    }
}

bool HeadlessBackend::WaitAndDispatch(std::optional<int64_t>)
{
    if (time_.RunOwed()) {
        return true;
    }
    if (steps_.empty()) {
        return false;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
}

}  // namespace tk
