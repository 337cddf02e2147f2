// The headless backend: no window, a virtual clock, silent sound, a
// microphone that the caller feeds, message boxes recorded and answered as
// the caller asked. Modal loops take their input from a queue of steps that
// the caller (a test or a script) provides.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/FedSoundRecorder.h"
#include "platform/SilentSoundPlayer.h"
#include "toolkit/Backend.h"
#include "toolkit/MessagePresenter.h"
#include "toolkit/VirtualTime.h"

namespace tk {

/// Records every box and answers from a queue (default: the first button).
class RecordingMessagePresenter final : public MessagePresenter {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned flags = 0;
        bool isError = false;
        int answer = 0;
    };

    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ShowError(const std::string& text) override;

    /// The answer for the next box (IDOK, IDYES, ...).
    void QueueAnswer(int answer) { answers_.push_back(answer); }
    const std::vector<Shown>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

private:
    std::vector<Shown> boxes_;
    std::deque<int> answers_;
};

class HeadlessBackend final : public Backend {
public:
    using Step = std::function<void()>;

    /// The virtual clock starts at the given date-time.
    explicit HeadlessBackend(platform::TDateTime start);

    platform::Clock& GetClock() override { return clock_; }
    platform::SoundPlayer& Sound() override { return sound_; }
    MessagePresenter& Messages() override { return messages_; }
    platform::SoundRecorder* Microphone() override { return &microphone_; }
    platform::VirtualClock& Virtual() { return clock_; }
    platform::SilentSoundPlayer& Player() { return sound_; }
    RecordingMessagePresenter& Recorder() { return messages_; }
    platform::FedSoundRecorder& FedMicrophone() { return microphone_; }

    /// Adds a step for a modal loop to run when it has nothing else to do.
    void AddStep(Step step) { steps_.push_back(std::move(step)); }
    size_t PendingSteps() const { return steps_.size(); }

    /// Moves the virtual clock on by `ms`, running every timer that falls due
    /// on the way at its own deadline, in order. When a modal loop is asked
    /// to end on the way, the clock stops there; the rest runs once the loop
    /// has ended (see VirtualTime).
    void Advance(int64_t ms) { time_.Advance(ms); }

    /// Drops a file onto a form, as the desktop would (the path in UTF-8).
    void DropFile(Form& form, const std::string& path);

    void Attach(Application& app) override
    {
        app_ = &app;
        time_.Attach(app);
    }
    /// Runs the rest of an Advance that a loop's end stopped, else the next
    /// step; false when there is neither (the modal loop then gives up and
    /// closes its form).
    bool WaitAndDispatch(std::optional<int64_t> deadlineMs) override;
    void Poll() override {}
    void FormShown(Form&) override {}
    void FormHidden(Form&) override {}
    void FormDestroyed(Form&) override {}
    void ModalLoopEnded() override { time_.LoopEnded(); }
    void Present() override {}

private:
    Application* app_ = nullptr;
    platform::VirtualClock clock_;
    platform::SilentSoundPlayer sound_;
    platform::FedSoundRecorder microphone_;
    RecordingMessagePresenter messages_;
    std::deque<Step> steps_;
    VirtualTime time_{clock_};
};

}  // namespace tk
