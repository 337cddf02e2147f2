// Google Benchmark: the exercise screen's two hot paths through the loaded
// module, on a headless application with the off-screen renderer drawing
// the whole form after each one.
//   BM_KeyLetter    one letter key, down and up, written into the current
//                   cell with the letter list refreshed, then a redraw;
//   BM_PresentTask  the timer step that ends a judged task and presents the
//                   next one (noun drawn, picture decoded and scaled, cells
//                   laid out, fonts fitted), then a redraw;
//   BM_Redraw       the redraw alone, for the share of drawing in the two;
//   BM_RedrawKeptRenderer  the redraw onto a renderer kept between frames,
//                   as a window draws.
// Each iteration is timed by hand (manual time): only the path itself and
// the redraw count, not the answering and the waiting around it. The two
// paths also count the frame a window paints instead (the counters
// window_ms and window_cpu_ms): only what changed, on a surface and with
// texts kept from frame to frame.
// The key runs first: it leaves the training as it found it, while each
// task presented uses up a noun of the training.
// Usage: screen_bench MODULE PROGRAM_DIR [WxH] [benchmark flags]
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/EventSink.h"
#include "common/Json.h"
#include "module/ControlDriver.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "platform/Cp1250.h"
#include "platform/DateTime.h"
#include "script/KeyNames.h"
#include "script/ScriptBackend.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/FramePainter.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"
#include "toolkit/SdlCanvas.h"
#include "toolkit/TreePainter.h"
#include "toolkit/VirtualKeys.h"

namespace {

using Clock = std::chrono::steady_clock;

/// What the benchmarks drive: set up by main before the training starts.
struct Setup {
    tk::Application* app = nullptr;
    host::ScriptBackend* backend = nullptr;
    host::ModuleSession* session = nullptr;
};
Setup setup;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The CPU time of this thread, in seconds: beside the wall time, a figure
/// that other work on a busy machine does not inflate.
double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The minor page faults of this thread so far: memory touched for the first
/// time (a fresh allocation) costs one per page.
long ThreadMinorFaults()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt;
}

/// Adds the mean CPU time per iteration, in ms, as the counter "cpu_ms".
void ReportCpu(benchmark::State& state, double cpuSeconds)
{
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = cpuSeconds * 1000.0 / static_cast<double>(state.iterations());
}

tk::Form* Exercise()
{
    return setup.session->ExerciseForm();
}

/// The frames of the exercise screen as its window paints them: a surface
/// of the form's size and its painter, kept from frame to frame.
struct WindowFrames {
    SDL_Surface* surface = nullptr;
    std::unique_ptr<tk::FramePainter> painter;
    ~WindowFrames()
    {
        painter.reset();
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    /// Paints what changed on the exercise form since the last frame.
    void Paint()
    {
        tk::Form& form = *Exercise();
        if (surface == nullptr || surface->w != form.ClientWidth() || surface->h != form.ClientHeight()) {
            painter.reset();
            if (surface != nullptr) SDL_FreeSurface(surface);
            surface = SDL_CreateRGBSurfaceWithFormat(0, form.ClientWidth(), form.ClientHeight(), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
            painter = std::make_unique<tk::FramePainter>(form.App().Fonts());
            painter->SetTarget(surface);
        }
        benchmark::DoNotOptimize(painter->Paint(form));
    }
};
WindowFrames* frames = nullptr;

/// The mean of the window frames' wall and CPU times, in ms, and their page
/// faults (the path and its frame, and the frame alone), as counters.
void ReportWindow(benchmark::State& state, double seconds, double cpuSeconds, long faults, long frameFaults)
{
    if (state.iterations() == 0) return;
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = seconds * 1000.0 / n;
    state.counters["window_cpu_ms"] = cpuSeconds * 1000.0 / n;
    state.counters["window_faults"] = static_cast<double>(faults) / n;
    state.counters["frame_faults"] = static_cast<double>(frameFaults) / n;
}

std::optional<host::JsonValue> ScreenState()
{
    tk::Form* form = Exercise();
    return form != nullptr ? host::ParseJson(form->StateJson()) : std::nullopt;
}

/// The task under way has a word: a training out of nouns shows none.
bool HasTask()
{
    const auto parsed = ScreenState();
    const host::JsonValue* task = parsed ? parsed->Find("task") : nullptr;
    const host::JsonValue* word = task ? task->Find("word") : nullptr;
    return word != nullptr && !word->text.empty();
}

/// The task's current cell and the letter written in it, from the state.
struct Cursor {
    int cell = -1;
    std::string LetterAt(int i) const
    {
        return i >= 0 && static_cast<size_t>(i) < letters.size() ? letters[static_cast<size_t>(i)] : std::string();
    }
    std::vector<std::string> letters;
};

Cursor CurrentCursor()
{
    Cursor c;
    const auto parsed = ScreenState();
    const host::JsonValue* task = parsed ? parsed->Find("task") : nullptr;
    if (task == nullptr) return c;
    if (const host::JsonValue* cell = task->Find("currentCell")) c.cell = cell->Int(-1);
    if (const host::JsonValue* l = task->Find("letters"); l && l->type == host::JsonValue::Type::Array) {
        for (const host::JsonValue& item : l->items) c.letters.push_back(item.text);
    }
    return c;
}

std::optional<int> StateNumber()
{
    const auto parsed = ScreenState();
    const host::JsonValue* s = parsed ? parsed->Find("state") : nullptr;
    if (s == nullptr || s->type != host::JsonValue::Type::Number) return std::nullopt;
    return s->Int();
}

bool Showing()
{
    tk::Form* form = Exercise();
    return form != nullptr && form->Visible();
}

/// Runs timers until the screen waits for an answer (state 0), within a
/// virtual minute.
bool ReachAnswering()
{
    const int64_t limit = setup.backend->Virtual().TickMs() + 60000;
    while (StateNumber() != 0) {
        if (setup.backend->AdvanceToNextTimer(limit) != tk::VirtualTime::Outcome::Fired) return false;
    }
    return true;
}

void Stroke(const host::KeyStroke& k)
{
    setup.app->KeyDown(k.key, k.shift);
    if (k.character != 0) setup.app->TypeText(std::string(1, k.character));
    setup.backend->Advance(20);
    setup.app->KeyUp(k.key, k.shift);
    setup.backend->Advance(20);
}

/// Types the task's word into the cells that are not given, then Enter.
bool AnswerCorrectly()
{
    const auto parsed = ScreenState();
    const host::JsonValue* task = parsed ? parsed->Find("task") : nullptr;
    const host::JsonValue* wordJson = task ? task->Find("word") : nullptr;
    if (wordJson == nullptr) return false;
    const std::string word = platform::Utf8ToCp1250(wordJson->text);
    std::set<size_t> given;
    if (const host::JsonValue* g = task->Find("given"); g && g->type == host::JsonValue::Type::Array) {
        for (const host::JsonValue& item : g->items) given.insert(static_cast<size_t>(item.Int()));
    }
    const host::JsonValue* cell = task->Find("currentCell");
    for (size_t i = static_cast<size_t>(std::max(0, cell ? cell->Int() : 0)); i < word.size(); ++i) {
        if (given.count(i) != 0) continue;
        const auto stroke = host::StrokeFor(platform::LowerCp1250(word[i]));
        if (!stroke) return false;
        Stroke(*stroke);
    }
    Stroke({tk::VK_RETURN, 0, 0});
    return true;
}

void BM_PresentTask(benchmark::State& state)
{
    double cpu = 0;
    double window = 0;
    double windowCpu = 0;
    long faults = 0;
    long frameFaults = 0;
    for (auto _ : state) {
        if (!Showing() || !ReachAnswering() || !AnswerCorrectly()) {
            state.SkipWithError(Showing() && !HasTask() ? "the training has no noun left to present"
                                                        : "the training ended or the answer could not be typed");
            break;
        }
        frames->Paint();  // the answer's own frame
        // Step timer by timer through the feedback; the step that brings the
        // screen back to state 0 is the one that presents the next task.
        const int64_t limit = setup.backend->Virtual().TickMs() + 60000;
        double seconds = -1;
        while (Showing()) {
            const auto start = Clock::now();
            const double cpuStart = ThreadCpuSeconds();
            const long faultsStart = ThreadMinorFaults();
            if (setup.backend->AdvanceToNextTimer(limit) != tk::VirtualTime::Outcome::Fired) break;
            const double stepCpu = ThreadCpuSeconds() - cpuStart;
            const long stepFaults = ThreadMinorFaults() - faultsStart;
            const double step = SecondsSince(start);
            if (StateNumber() == 0) {
                const auto frameStart = Clock::now();
                const double frameCpuStart = ThreadCpuSeconds();
                const long frameFaultsStart = ThreadMinorFaults();
                frames->Paint();
                window += step + SecondsSince(frameStart);
                windowCpu += stepCpu + ThreadCpuSeconds() - frameCpuStart;
                frameFaults += ThreadMinorFaults() - frameFaultsStart;
                faults += stepFaults + ThreadMinorFaults() - frameFaultsStart;
                const auto renderStart = Clock::now();
                const double renderCpuStart = ThreadCpuSeconds();
                benchmark::DoNotOptimize(tk::RenderToBitmap(*Exercise()));
                seconds = step + SecondsSince(renderStart);
                cpu += stepCpu + ThreadCpuSeconds() - renderCpuStart;
                break;
            }
        }
        if (seconds < 0) {
            state.SkipWithError("no next task was presented");
            break;
        }
        state.SetIterationTime(seconds);
    }
    ReportCpu(state, cpu);
    ReportWindow(state, window, windowCpu, faults, frameFaults);
}

void BM_KeyLetter(benchmark::State& state)
{
    if (!Showing() || !ReachAnswering()) {
        state.SkipWithError("the screen does not wait for an answer");
        return;
    }
    if (!HasTask()) {
        state.SkipWithError("the training has no noun left to write");
        return;
    }
    const host::KeyStroke letter{'K', 0, 'k'};
    const int cell = CurrentCursor().cell;
    bool checked = false;
    double cpu = 0;
    double window = 0;
    double windowCpu = 0;
    long faults = 0;
    long frameFaults = 0;
    frames->Paint();  // the screen as it stands
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const long faultsStart = ThreadMinorFaults();
        setup.app->KeyDown(letter.key, letter.shift);
        setup.app->TypeText("k");
        setup.app->KeyUp(letter.key, letter.shift);
        const double keySeconds = SecondsSince(start);
        const double keyCpu = ThreadCpuSeconds() - cpuStart;
        const long keyFaults = ThreadMinorFaults() - faultsStart;
        const auto frameStart = Clock::now();
        const double frameCpuStart = ThreadCpuSeconds();
        const long frameFaultsStart = ThreadMinorFaults();
        frames->Paint();
        window += keySeconds + SecondsSince(frameStart);
        windowCpu += keyCpu + ThreadCpuSeconds() - frameCpuStart;
        frameFaults += ThreadMinorFaults() - frameFaultsStart;
        faults += keyFaults + ThreadMinorFaults() - frameFaultsStart;
        const auto renderStart = Clock::now();
        const double renderCpuStart = ThreadCpuSeconds();
        benchmark::DoNotOptimize(tk::RenderToBitmap(*Exercise()));
        state.SetIterationTime(keySeconds + SecondsSince(renderStart));
        cpu += keyCpu + ThreadCpuSeconds() - renderCpuStart;
        // Untimed: the key's short lock runs out, Backspace takes the
        // cursor back, so that the next letter lands in the same cell.
        if (!checked) {
            // Once: the letter landed in the cell and the cursor moved on.
            const Cursor after = CurrentCursor();
            if (after.LetterAt(cell) != "k" || after.cell == cell) {
                state.SkipWithError("the letter key did not write into the current cell");
                break;
            }
        }
        setup.backend->Advance(20);
        Stroke({tk::VK_BACK, 0, 0});
        frames->Paint();  // Backspace's own frame, untimed
        if (!checked && CurrentCursor().cell != cell) {
            state.SkipWithError("Backspace did not take the cursor back");
            break;
        }
        checked = true;
        if (StateNumber() != 0) {
            state.SkipWithError("the screen left the answering state");
            break;
        }
    }
    ReportCpu(state, cpu);
    ReportWindow(state, window, windowCpu, faults, frameFaults);
}

// The redraw alone, of the screen waiting for an answer: the share of the
// two paths above that is drawing.
void BM_Redraw(benchmark::State& state)
{
    if (!Showing() || !ReachAnswering()) {
        state.SkipWithError("the screen does not wait for an answer");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        benchmark::DoNotOptimize(tk::RenderToBitmap(*Exercise()));
        state.SetIterationTime(SecondsSince(start));
        cpu += ThreadCpuSeconds() - cpuStart;
    }
    ReportCpu(state, cpu);
}

// The same redraw onto one software renderer kept from frame to frame, as a
// window keeps its own: the off-screen renderer above makes a new surface
// and copies it out on every call, which this leaves out.
void BM_RedrawKeptRenderer(benchmark::State& state)
{
    if (!Showing() || !ReachAnswering()) {
        state.SkipWithError("the screen does not wait for an answer");
        return;
    }
    tk::Form& form = *Exercise();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, form.Width(), form.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError("no software renderer");
        if (surface != nullptr) SDL_FreeSurface(surface);
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuSeconds();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        tk::SdlCanvas canvas(renderer, form.App().Fonts(), {form.Width(), form.Height()});
        tk::PaintTree(form, canvas);
        SDL_RenderPresent(renderer);
        state.SetIterationTime(SecondsSince(start));
        cpu += ThreadCpuSeconds() - cpuStart;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    ReportCpu(state, cpu);
}

/// Sets a settings control as a user would; false when that cannot be done.
bool Set(const std::string& name, const std::string& value)
{
    tk::Panel* panel = setup.session->Panel();
    tk::Control* control = panel != nullptr ? host::FindControl(*panel, name) : nullptr;
    std::string why = "no such control";
    if (control != nullptr && host::SetAsUser(*control, value, &why) == host::SetOutcome::Done) return true;
    std::fprintf(stderr, "screen_bench: set %s %s: %s\n", name.c_str(), value.c_str(), why.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen_bench MODULE PROGRAM_DIR [WxH] [benchmark flags]\n");
        return 2;
    }
    const std::string modulePath = argv[1];
    const std::string programDir = argv[2];
    int width = 1024;
    int height = 768;
    int first = 3;
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &width, &height) == 2) first = 4;
    std::vector<char*> args{argv[0]};
    for (int i = first; i < argc; ++i) args.push_back(argv[i]);
    int benchArgc = static_cast<int>(args.size());
    benchmark::Initialize(&benchArgc, args.data());

    std::ostringstream discarded;
    host::EventSink events(discarded);
    std::unique_ptr<host::ModuleLibrary> module;
    try {
        module = std::make_unique<host::ModuleLibrary>(modulePath);
    } catch (const host::ModuleLoadError& e) {
        std::fprintf(stderr, "screen_bench: %s\n", e.what());
        return 1;
    }
    auto backendOwned = std::make_unique<host::ScriptBackend>(platform::EncodeDate(2026, 3, 2) +
                                                                  platform::EncodeTime(9, 0, 0, 0),
                                                              events);
    host::ScriptBackend& backend = *backendOwned;
    int status = 0;
    {
        tk::Application app(std::move(backendOwned));
        app.SetExeName(programDir + "/tarnilo-host");
        app.GetScreen().SetSize(width, height);
        tk::Form* hostForm = app.Make<tk::Form>();
        hostForm->SetBounds(0, 0, width, height);
        hostForm->Show();

        host::ModuleSession session(*module, app);
        setup = {&app, &backend, &session};
        WindowFrames windowFrames;
        frames = &windowFrames;
        if (session.Initialize(*hostForm) != 0) {
            std::fprintf(stderr, "screen_bench: the module did not initialise (is the archive in %s?)\n",
                         programDir.c_str());
            return 1;
        }
        // The longest training, the association shown, no reaction time
        // limit: the virtual time the answers take ends nothing.
        if (!Set("ECzasTreningu", "60") || !Set("CkSkojarzenie", "1") || !Set("CkCzasReakcji", "0")) {
            std::fprintf(stderr, "screen_bench: the settings could not be set\n");
            return 1;
        }

        // The benchmarks run inside the training's modal loop, as its first
        // step; Esc and the closing countdown end the training after them.
        int step = 0;
        backend.SetStepSource([&]() {
            switch (step++) {
            case 0:
                ReachAnswering();
                benchmark::RunSpecifiedBenchmarks();
                return true;
            case 1:
                app.KeyDown(tk::VK_ESCAPE, 0);
                app.KeyUp(tk::VK_ESCAPE, 0);
                return true;
            default: backend.Advance(1000); return step < 200;
            }
        });
        status = session.Show(1, 1) == 0 ? 0 : 1;
        session.Finalize();
    }
    benchmark::Shutdown();
    return status;
}

// Manual time: only the path and the redraw are counted.
BENCHMARK(BM_KeyLetter)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentTask)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(150);
BENCHMARK(BM_Redraw)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawKeptRenderer)->UseManualTime()->Unit(benchmark::kMillisecond);
