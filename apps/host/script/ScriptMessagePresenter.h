// Message boxes in the scripted mode: each box and error display becomes a
// "message" event and is answered with its default button.
#pragma once

#include "common/EventSink.h"
#include "toolkit/MessagePresenter.h"

namespace host {

class ScriptMessagePresenter final : public tk::MessagePresenter {
public:
    explicit ScriptMessagePresenter(EventSink& events) : events_(events) {}

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowError(const std::string& text) override;

private:
    EventSink& events_;
};

/// The default (first) button of a box with these flags.
int DefaultAnswer(unsigned flags);

}  // namespace host
