// The application object: the one place where the clock, the timer queue, the
// sound player, the font engine, the message presenter, the random generator,
// the screen and the program folder hang. Whoever holds the application
// decides them (a virtual clock, silent sound, a screen size), and everything
// created in it uses them. It also routes input to forms and runs the loops.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/RandomGenerator.h"
#include "platform/RegionalFormats.h"
#include "toolkit/Backend.h"
#include "toolkit/Component.h"
#include "toolkit/Events.h"
#include "toolkit/FontEngine.h"
#include "toolkit/Screen.h"
#include "toolkit/TimerQueue.h"

namespace tk {

class Control;
class Form;

class Application : public Component {
public:
    explicit Application(std::unique_ptr<Backend> backend);
    ~Application() override;

    // --- services ----------------------------------------------------------
    Backend& GetBackend() { return *backend_; }
    platform::Clock& Clock() { return backend_->GetClock(); }
    platform::SoundPlayer& Sound() { return backend_->Sound(); }
    /// The microphone; none when there is no sound input.
    platform::SoundRecorder* Microphone() { return backend_->Microphone(); }
    MessagePresenter& Messages() { return backend_->Messages(); }
    FontEngine& Fonts() { return *fonts_; }
    TimerQueue& Timers() { return timers_; }
    platform::RandomGenerator& Random() { return random_; }
    Screen& GetScreen() { return screen_; }
    const platform::RegionalFormats& Formats() const { return formats_; }
    void SetFormats(const platform::RegionalFormats& f) { formats_ = f; }

    /// Full path of the program (the host's executable); the folder of it is
    /// where the module looks for its archive.
    const std::string& ExeName() const { return exeName_; }
    void SetExeName(const std::string& path) { exeName_ = path; }
    /// The folder of ExeName, without the final separator.
    std::string ExeFolder() const;

    /// Shows a message box through the presenter.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
    /// The application's error display.
    void ShowError(const std::string& text);

    // --- forms and loops -----------------------------------------------------
    /// Forms currently visible, in showing order.
    const std::vector<Form*>& VisibleForms() const { return visibleForms_; }
    /// The form that receives keys: the innermost modal form, else the last
    /// shown form; null when none is visible.
    Form* ActiveForm() const;
    /// Runs the nested loop of a modal form until it has a result, then runs
    /// its OnClose and hides it; returns the result (used by Form::ShowModal).
    /// When the backend reports that no input can ever come, the form is
    /// closed as Close() would close it.
    int RunModal(Form& form);
    /// True while a modal loop runs.
    bool InModalLoop() const { return !modalStack_.empty(); }
    /// True when the innermost modal loop has been asked to end (its form
    /// has a result or is gone) and has not ended yet.
    bool ModalEndRequested() const;
    /// The whole program is asked to end (on the main thread; the backend
    /// turns a request from another thread into this): `OnQuitRequest` runs
    /// once, and then every modal loop closes its form, from the top, each
    /// as its loop comes round. For good: nothing stays open after it.
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }
    /// What the program does first when asked to end (a form in front
    /// leaving as its user would leave it).
    std::function<void()> OnQuitRequest;
    /// Delivers waiting input, runs due timers and deferred frees, redraws;
    /// never waits.
    void ProcessMessages();
    /// Destroys a component after the current handler returns (the component
    /// must have an owner; one destroyed meanwhile is simply dropped).
    void DeferFree(Component* component);
    /// Runs the deferred frees that are safe at this point: all of them
    /// outside handlers; inside a nested loop, those asked for within it.
    void RunDeferredFrees();
    /// Called by every component as it is destroyed.
    void ForgetComponent(Component* component);

    /// Marks the running of a handler: deferred frees wait until the
    /// outermost one ends (and then run).
    class HandlerScope {
    public:
        explicit HandlerScope(Application& app) : app_(app) { ++app_.handlerDepth_; }
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        Application& app_;
    };

    // --- input routing (the one path both backends use) ---------------------
    void KeyDown(uint16_t key, ShiftState shift, bool repeat = false);
    void KeyUp(uint16_t key, ShiftState shift);
    void TypeText(const std::string& cp1250Text);
    /// Mouse at a point in the client coordinates of a form: finds the
    /// topmost enabled control there and delivers the event to it. A click is
    /// a down and an up on the same control.
    void MouseDown(Form& form, int x, int y, MouseButton button, ShiftState shift = 0);
    void MouseUp(Form& form, int x, int y, MouseButton button, ShiftState shift = 0);
    /// The pointer moved: delivered to the control that holds the mouse
    /// (pressed on it) or else to the one under the pointer, which becomes the
    /// hover control (whose hint a backend may show).
    void MouseMove(Form& form, int x, int y, ShiftState shift = 0);
    /// The wheel turned `steps` notches (positive: away from the user) with
    /// the pointer at a point of a form: offered to the control there, then
    /// to its parents, until one takes it.
    void MouseWheel(Form& form, int x, int y, int steps);
    /// A file (its path, UTF-8) was dropped onto a form from the desktop:
    /// delivered to the form's OnFileDropped; nothing without a handler, or
    /// while a modal form other than this one runs.
    void FileDropped(Form& form, const std::string& path);
    Control* HoverControl() const { return hover_; }
    /// Presses and releases the left button in the middle of a control.
    void ClickControl(Control& control, MouseButton button = MouseButton::Left);

    // --- used by forms ---------------------------------------------------------
    void FormBecameVisible(Form& form);
    void FormBecameHidden(Form& form);
    void FormDestroyed(Form& form);

private:
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<FontEngine> fonts_;
    TimerQueue timers_;
    platform::RandomGenerator random_;
    Screen screen_;
    platform::RegionalFormats formats_;
    std::string exeName_;
    std::vector<Form*> visibleForms_;
    std::vector<Form*> modalStack_;
    struct DeferredFree {
        Component* component;
        int depth;  // handler depth at which it was asked for
    };
    std::vector<DeferredFree> deferred_;
    int handlerDepth_ = 0;
    Control* mouseCapture_ = nullptr;
    Control* hover_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace tk
