// The commands of the scripted mode.
#include "script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "common/Json.h"
#include "common/NumberText.h"
#include "module/ControlDriver.h"
#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "script/KeyNames.h"
#include "script/StateDump.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/OffscreenRenderer.h"
#include "toolkit/Panel.h"
#include "toolkit/PngWriter.h"

namespace host {

namespace {

// Reads a script line by line and carries each out against the application, the module session and
// a virtual clock, writing results and errors as JSON events. Step takes one line, Execute finds
// its row in the Commands table, and the row's method does the work. Step is also the backend's
// step source: while `show` waits in a training's modal loop, that loop calls Step, so the
// following lines run nested inside the `show` call. A failing line sets failed_, after which Step
// gives nothing more and Run returns 2.
constexpr int64_t kKeyHoldMs = 20;
// The longest wait or until-state limit: 1000 days, far beyond any session.
// Longer ones would run the virtual clock's millisecond count past its range.
constexpr double kMaxSeconds = 1000.0 * 86400.0;
// How much of a script's text an error event repeats.
constexpr size_t kEchoBytes = 200;

// Runs of blanks count as one separator here, so a command whose text may hold blanks takes it
// from the raw line through RestAfter instead.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

/// The text after the first `count` words and the one blank behind them.
std::string RestAfter(const std::string& line, int count)
{
    // After each round p stands on the blank behind a word. For "type  ab" (two blanks) and count
    // 1 it ends at 4, and the result is " ab": only one blank is dropped.
    size_t p = 0;
    for (int i = 0; i < count; ++i) {
        p = line.find_first_not_of(" \t", p);
        // A line that ends before that blank has no rest, so "set NAME" sets an empty value.
        if (p == std::string::npos) return {};
        p = line.find_first_of(" \t", p);
        if (p == std::string::npos) return {};
    }
    return line.substr(p + 1);
}

/// A part of the script as an error repeats it: its first kEchoBytes bytes,
/// cut where a character begins, then "…".
std::string Echoed(const std::string& text)
{
    if (text.size() <= kEchoBytes) return text;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. If byte 200 is the second byte of a
    // two-byte letter, the cut moves back to 199 and the letter is left out whole.
    size_t end = kEchoBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "…";
}

// Reads the words from index `from` on as modifiers. None at all gives 0, order and repeats do not
// matter, and one unknown word makes the whole result empty.
std::optional<uint8_t> ParseModifiers(const std::vector<std::string>& words, size_t from)
{
    uint8_t shift = 0;
    for (size_t i = from; i < words.size(); ++i) {
        if (words[i] == "alt") shift |= tk::ssAlt;
        else if (words[i] == "shift") shift |= tk::ssShift;
        else if (words[i] == "ctrl") shift |= tk::ssCtrl;
        else return std::nullopt;
    }
    return shift;
}

}  // namespace

ScriptRunner::ScriptRunner(tk::Application& app, ScriptBackend& backend, ModuleSession& session, tk::Form& hostForm,
                           EventSink& events)
    : app_(app), backend_(backend), session_(session), hostForm_(hostForm), events_(events)
{
    // The step source keeps a plain pointer to this runner, so the runner must live as long as the
    // backend may still ask for steps.
    backend_.SetStepSource([this] { return Step(); });
}

int ScriptRunner::Run(ScriptReader& script)
{
    // Steps called from nested modal loops read from this same script, so a line taken inside a
    // training is not seen again by the loop below.
    script_ = &script;
    while (Step()) {
    }
    // From here on a Step called by the backend finds no line and returns false instead of using a
    // reader that may be gone.
    script_ = nullptr;
    return failed_ ? 2 : 0;
}

// The order of the checks matters: a failure stops everything, a request to quit comes before
// unfinished work, and an interrupted until-state is finished before a new line is read.
bool ScriptRunner::Step()
{
    if (failed_) {
        return false;
    }
    if (quitting_ || (quitCheck_ && quitCheck_())) {
        // Asked to end: every form closes (a training as Esc closes it).
        if (!quitting_) events_.Line(JsonObject().Add("event", "quit").Str());
        // Set once so that the "quit" event is written a single time, while RequestQuit is
        // repeated on every later call.
        quitting_ = true;
        app_.RequestQuit();
        return false;
    }
    if (pendingUntil_) {
        // Copied and cleared first, because UntilState may be interrupted again and then stores a
        // new pendingUntil_, which a later reset would wipe out.
        const PendingUntil rest = *pendingUntil_;
        pendingUntil_.reset();
        return UntilState(rest.state, rest.limitTick);
    }
    const auto line = script_ != nullptr ? script_->Next() : std::nullopt;
    // A request to quit may arrive while Next is waiting for input; checking again keeps that from
    // being taken for the end of the script.
    if (!line && quitCheck_ && quitCheck_()) {
        return Step();  // the reading stopped for it
    }
    if (!line) {
        // A plain end of the script leaves failed_ unset, so Run returns 0; a read error must not
        // pass for such an end.
        if (script_ != nullptr && script_->Failed()) {
            failed_ = true;
            Fail("cannot read the script further");
        }
        return false;
    }
    // A cut line is never executed, since its beginning alone could be a valid command with a
    // different meaning.
    if (line->tooLong) {
        failed_ = true;
        return Fail("the line is longer than " + std::to_string(ScriptReader::kMaxLineBytes) + " bytes: \"" +
                    Echoed(line->text) + "\"");
    }
    if (!Execute(line->text)) {
        failed_ = true;
        return false;
    }
    return true;
}

// Returns false in every case so that a command can end with `return Fail(...)`. It only writes
// the event; Step is what sets failed_. The line number is that of the line read last, or 0 when
// no script is being run.
bool ScriptRunner::Fail(const std::string& text)
{
    events_.Line(JsonObject()
                     .Add("event", "error")
                     .Add("text", text)
                     .Add("line", static_cast<int>(script_ != nullptr ? script_->Number() : 0))
                     .Str());
    return false;
}

// With no active form the host form stands in, so click, dump and screenshot have a form to work
// on at any time.
tk::Form& ScriptRunner::Front() const
{
    tk::Form* active = app_.ActiveForm();
    return active != nullptr ? *active : hostForm_;
}

// Gives the exercise form's own JSON, or an empty string when no training is on the screen.
// UntilState, Answer and Dump all go through here, so they agree on when a training counts as
// over.
std::string ScriptRunner::StateJson() const
{
    // Outside a training the form keeps its last task, which is on no screen;
    // a form asked to close shows no task either, although its loop has not
    // yet taken it down.
    const tk::Form* exer = session_.Initialized() ? session_.ExerciseForm() : nullptr;
    return exer != nullptr && exer->Visible() && !exer->CloseRequested() ? exer->StateJson() : std::string();
}

bool ScriptRunner::KeyStroke(uint16_t key, uint8_t shift, char character)
{
    app_.KeyDown(key, shift);
    // The keyboard writes the key's character too, as a real one does.
    if (character != 0) {
        app_.TypeText(std::string(1, character));
    }
    // Timers due within these 20 ms run while the key is down. If one of them asks the loop to
    // end, the clock stops early, but the key is still released below.
    backend_.Advance(kKeyHoldMs);
    app_.KeyUp(key, shift);
    return true;
}

// Moves from timer to timer and looks at the state after each one. The state is checked before the
// clock moves, so no time passes if it is already the wanted one. `limitTick` is an absolute clock
// value, not a duration.
bool ScriptRunner::UntilState(int state, int64_t limitTick)
{
    // The state is read afresh on each call, because any timer may change the screen or close the
    // training.
    auto current = [this]() -> std::optional<int> {
        const auto parsed = ParseJson(StateJson());
        const JsonValue* s = parsed ? parsed->Find("state") : nullptr;
        if (s == nullptr || s->type != JsonValue::Type::Number) return std::nullopt;
        return s->Int();
    };
    auto now = current();
    // An empty `now` equals no state number, so without a training the loop runs on to the limit.
    while (now != state) {
        const tk::VirtualTime::Outcome outcome = backend_.AdvanceToNextTimer(limitTick);
        if (outcome == tk::VirtualTime::Outcome::Stopped) {
            // The loop has to return before the clock can go on. The target and the same absolute
            // limit are kept for the next Step, so the interruption grants no extra time, and no
            // event is written yet. Returning true lets the script continue.
            pendingUntil_ = PendingUntil{state, limitTick};
            return true;
        }
        if (outcome == tk::VirtualTime::Outcome::Limit) {
            break;
        }
        now = current();
    }
    JsonObject o;
    o.Add("event", "until-state");
    if (now) {
        o.Add("state", *now);
    } else {
        o.AddRaw("state", "null");
    }
    // Missing the state is a result and not an error: the event says false and the script goes on.
    o.Add("reached", now == state);
    events_.Line(o.Str());
    return true;
}

// Types into the cells from the current one on, skipping the given ones. For the word "kot" with
// cell 0 given and current cell 0, `correct` types "ot" and `wrong` types "aa".
bool ScriptRunner::Answer(bool correct)
{
    const auto parsed = ParseJson(StateJson());
    const JsonValue* task = parsed ? parsed->Find("task") : nullptr;
    const JsonValue* wordJson = task ? task->Find("word") : nullptr;
    // In CP1250 a letter is one byte, so the index into the word is also the cell number; in UTF-8
    // a Polish letter would shift all the cells after it.
    const std::string word = wordJson ? platform::Utf8ToCp1250(wordJson->text) : std::string();
    if (word.empty()) {
        return Fail("answer: there is no task on the screen");
    }
    // One cell per letter of the word; `given` numbers the cells written in
    // advance.
    std::set<size_t> given;
    if (const JsonValue* g = task->Find("given"); g && g->type == JsonValue::Type::Array) {
        for (const JsonValue& item : g->items) {
            // Negative numbers are dropped, because the cast to size_t would turn them into huge
            // indexes.
            if (item.type == JsonValue::Type::Number && item.number >= 0) {
                given.insert(static_cast<size_t>(item.number));
            }
        }
    }
    const JsonValue* cellJson = task->Find("currentCell");
    // A missing or negative current cell counts as cell 0.
    const size_t from = static_cast<size_t>(std::max(0, cellJson ? cellJson->Int() : 0));
    bool first = true;
    for (size_t i = from; i < word.size(); ++i) {
        if (given.count(i) != 0) {
            continue;
        }
        // Letters are typed small and so need no Shift; Polish ones still get Alt from StrokeFor.
        char ch = platform::LowerCp1250(word[i]);
        if (!correct) {
            // The letter typed always differs from the right one: 'a' becomes 'o' and anything
            // else becomes 'a', so "kra" is typed as "aao".
            ch = ch == 'a' ? 'o' : 'a';
        }
        const auto stroke = StrokeFor(ch);
        if (!stroke) {
            return Fail("answer: no key writes the letter of cell " + std::to_string(i));
        }
        // The pause goes between letters only. Three letters take three holds and two pauses, 100
        // ms in all.
        if (!first) {
            backend_.Advance(kKeyHoldMs);
        }
        first = false;
        KeyStroke(stroke->key, stroke->shift, stroke->character);
    }
    return true;
}

// Built on the first call and kept for the whole run. Each row's `fits` is what lets its method
// index `words` without checking the size, so a method that reads another word needs a stricter
// `fits`.
const std::vector<ScriptCommand>& ScriptRunner::Commands()
{
    using Words = std::vector<std::string>;
    // One row per line of the README's command table, in its order; a
    // test holds the two together, and --help lists these rows.
    static const std::vector<ScriptCommand> commands = {
        {{"info"}, "`info`", "the module's names", [](const Words& w) { return w.size() == 1; }, &ScriptRunner::Info},
        {{"init"},
         "`init`",
         "initialises the module, embeds its panel, registers the callback",
         [](const Words& w) { return w.size() == 1; },
         &ScriptRunner::Init},
        {{"callback"},
         "`callback on` / `callback off`",
         "registers / unregisters the results callback",
         [](const Words& w) { return w.size() == 2 && (w[1] == "on" || w[1] == "off"); },
         &ScriptRunner::Callback},
        {{"set"},
         "`set NAME VALUE`",
         "sets a settings control as a user would (name with or without \"Brevanto\"): a click on a check box or radio button, typing into an edit and leaving it, clicks on an up-down's arrows, choosing a list item by its text (letter case aside; a number is the item's position only when no item has that text)",
         [](const Words& w) { return w.size() >= 2; },
         &ScriptRunner::SetOrGet},
        {{"get"},
         "`get NAME`",
         "the control's value as the control-state text records it",
         [](const Words& w) { return w.size() == 2; },
         &ScriptRunner::SetOrGet},
        {{"show"},
         "`show V1 V2`",
         "runs a training with the two host values; the following lines act inside it until it ends",
         [](const Words& w) { return w.size() == 3; },
         &ScriptRunner::Show},
        {{"wait"},
         "`wait SECONDS`",
         "advances the virtual clock, running every timer on the way (at most 1000 days); a training that closes on the way ends at that moment, and the rest of the wait passes after it",
         [](const Words& w) { return w.size() == 2; },
         &ScriptRunner::Wait},
        {{"until-state"},
         "`until-state N [SECONDS]`",
         "advances timer by timer until the exercise screen is in state N (at most SECONDS, default 120); outside a training there is no screen state (`\"state\":null`), nor once the training has been asked to close (while \"KONIEC TRENINGU\" or \"MINĄŁ CZAS TRENINGU\" ends), also for the rest of one cut short by the training's close",
         [](const Words& w) { return w.size() == 2 || w.size() == 3; },
         &ScriptRunner::UntilStateCommand},
        {{"key"},
         "`key KEY [alt] [shift] [ctrl]`",
         "a key (A–Z, ENTER, ESC, SPACE, BACK, DELETE, TAB, LEFT, RIGHT, UP, DOWN, INSERT, PAUSE, NUMPAD0, MULTIPLY, ADD, COMMA, PERIOD, CTRL, ALT): down, 20 ms, up",
         [](const Words& w) { return w.size() >= 2; },
         &ScriptRunner::Key},
        {{"keydown", "keyup"},
         "`keydown KEY [mods]` / `keyup KEY [mods]`",
         "one half of it",
         [](const Words& w) { return w.size() >= 2; },
         &ScriptRunner::Key},
        {{"type"},
         "`type TEXT`",
         "one key per letter, 20 ms apart (Polish letters with Alt)",
         [](const Words& w) { return w.size() >= 2; },
         &ScriptRunner::Type},
        {{"answer"},
         "`answer correct` / `answer wrong`",
         "types the task's letters (or wrong ones) into the cells that are not given, from the current cell on; only during a training",
         [](const Words& w) { return w.size() == 2 && (w[1] == "correct" || w[1] == "wrong"); },
         &ScriptRunner::AnswerCommand},
        {{"click"},
         "`click NAME [right]`",
         "clicks the middle of the visible control of that name on the form in front",
         [](const Words& w) { return w.size() == 2 || (w.size() == 3 && w[2] == "right"); },
         &ScriptRunner::Click},
        {{"dump"},
         "`dump`",
         "the screen state and the task (`\"state\":null` and no task outside a training, as for `until-state`), and every control of the form in front (place, looks, colours as `#rrggbb`, a shape's pen and brush too)",
         [](const Words& w) { return w.size() == 1; },
         &ScriptRunner::Dump},
        {{"screenshot"},
         "`screenshot FILE`",
         "the form in front as PNG",
         [](const Words& w) { return w.size() >= 2; },
         &ScriptRunner::Screenshot},
        {{"patient"},
         "`patient NAME`",
         "switches to the patient of that name (added when there is none; only with `--data` or `--store`, and not during a training): the panel goes back to its defaults and takes that patient's last settings, as the window's chooser does, and the following results are that patient's",
         [](const Words& w) { return w.size() >= 2; },
         &ScriptRunner::PatientCommand},
        {{"finalize"},
         "`finalize`",
         "lets the module destroy its forms",
         [](const Words& w) { return w.size() == 1; },
         &ScriptRunner::Finalize},
    };
    return commands;
}

bool ScriptRunner::Execute(const std::string& line)
{
    // Blank lines and comments, without taking them apart into words.
    const size_t first = line.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos || line[first] == '#') {
        return true;
    }
    const auto words = Words(line);
    for (const ScriptCommand& command : Commands()) {
        for (const std::string& name : command.names) {
            // The name and the shape must both match. "callback maybe" has a known name, but its
            // `fits` refuses it, so the search runs out and the line fails. `words[0]` exists
            // because blank lines have returned above.
            if (name == words[0] && command.fits(words)) return (this->*command.run)(line, words);
        }
    }
    return Fail("cannot carry out \"" + Echoed(line) + "\"");
}

bool ScriptRunner::Info(const std::string&, const std::vector<std::string>&)
{
    const ModuleInfo info = session_.Info();
    events_.Line(JsonObject()
                     .Add("event", "info")
                     .Add("shortName", info.shortName)
                     .Add("title", info.title)
                     .Add("moduleId", info.moduleId)
                     .Str());
    return true;
}

bool ScriptRunner::Init(const std::string&, const std::vector<std::string>&)
{
    if (session_.Initialized()) {
        return Fail("init: the module is initialised already");
    }
    const int result = session_.Initialize(hostForm_);
    // The result is reported and not judged: whatever the module answers, the script goes on.
    events_.Line(JsonObject().Add("event", "init").Add("result", result).Str());
    // The hook runs only when there is a panel, so it can count on finding one.
    if (afterInit_ && session_.Panel() != nullptr) afterInit_();
    return true;
}

bool ScriptRunner::Callback(const std::string&, const std::vector<std::string>& words)
{
    if (!session_.Initialized() || session_.ExerciseForm() == nullptr) {
        return Fail("callback: the module has no exercise form");
    }
    // `fits` admits only "on" and "off", so anything other than "on" means off here.
    session_.SetCallback(words[1] == "on");
    return true;
}

// Both commands find the control and report its value in the same way; `set` merely changes it in
// between.
bool ScriptRunner::SetOrGet(const std::string& line, const std::vector<std::string>& words)
{
    const std::string& cmd = words[0];
    tk::Panel* panel = session_.Initialized() ? session_.Panel() : nullptr;
    if (panel == nullptr) {
        return Fail(cmd + ": there is no settings panel (init first)");
    }
    tk::Control* control = FindControl(*panel, words[1]);
    if (control == nullptr) {
        return Fail(cmd + ": no control named " + Echoed(words[1]));
    }
    if (cmd == "set") {
        // Taken from the raw line, so the value may contain blanks, and converted because the
        // controls hold CP1250 text.
        const std::string value = platform::Utf8ToCp1250(RestAfter(line, 2));
        std::string why;
        const SetOutcome outcome = SetAsUser(*control, value, &why);
        // A refused entry is what a user sees happen (the panel says so
        // in a message); anything else cannot be done by a user.
        if (outcome != SetOutcome::Done &&
            !(outcome == SetOutcome::BadValue && control->Kind() == tk::ComponentKind::Edit)) {
            return Fail("set " + words[1] + ": " + why);
        }
    }
    // Read back from the control after a `set`, so the event tells what the control holds now,
    // which can differ from what was asked for.
    const auto value = ControlValue(*control);
    if (!value) {
        return Fail(cmd + ": " + words[1] + " has no value");
    }
    events_.Line(
        JsonObject().Add("event", cmd).Add("name", words[1]).Add("value", platform::Cp1250ToUtf8(*value)).Str());
    return true;
}

bool ScriptRunner::Show(const std::string&, const std::vector<std::string>& words)
{
    const auto v1 = ParseWhole(words[1]);
    const auto v2 = ParseWhole(words[2]);
    if (!v1 || !v2) {
        return Fail("show: two whole numbers expected");
    }
    // The lines inside a training come through the same Step, so a second `show` can arrive while
    // the first is still running.
    if (showing_ > 0) {
        return Fail("show: a training is running already");
    }
    // Stays raised for the whole training, because Show returns only after its modal loop ends;
    // `finalize` and `patient` rely on it to refuse.
    ++showing_;
    // Before init the module itself answers -1.
    const int result = session_.Show(*v1, *v2);
    --showing_;
    // Written when the training is over, so it follows the events of the lines that ran inside. If
    // one of those failed, the next Step stops the script although this command returns true.
    events_.Line(JsonObject().Add("event", "show").Add("result", result).Str());
    return true;
}

bool ScriptRunner::Wait(const std::string&, const std::vector<std::string>& words)
{
    const auto seconds = ParseNumber(words[1]);
    if (!seconds || *seconds < 0 || *seconds > kMaxSeconds) {
        return Fail("wait: a number of seconds up to 86400000 expected");
    }
    // Seconds are rounded to whole milliseconds: 1.5 gives 1500, and 0.0004 gives 0, which moves
    // the clock by nothing.
    backend_.Advance(std::llround(*seconds * 1000.0));
    return true;
}

bool ScriptRunner::UntilStateCommand(const std::string&, const std::vector<std::string>& words)
{
    const size_t n = words.size();
    const auto state = ParseWhole(words[1]);
    const auto seconds = n == 3 ? ParseNumber(words[2]) : std::optional<double>(120.0);
    if (!state || !seconds || *seconds < 0 || *seconds > kMaxSeconds) {
        return Fail("until-state: a state number and seconds up to 86400000 expected");
    }
    // The duration becomes an absolute tick: at tick 5000, "until-state 3 2" gets the limit 7000.
    return UntilState(*state, backend_.Virtual().TickMs() + std::llround(*seconds * 1000.0));
}

// Serves `key`, `keydown` and `keyup`, told apart by the first word. Only `key` moves the clock;
// after `keydown` the key stays down until the script sends `keyup`.
bool ScriptRunner::Key(const std::string& line, const std::vector<std::string>& words)
{
    const std::string& cmd = words[0];
    const auto key = KeyCode(words[1]);
    const auto shift = ParseModifiers(words, 2);
    if (!key || !shift) {
        return Fail(cmd + ": unknown key or modifier in \"" + Echoed(line) + "\"");
    }
    if (cmd == "key") {
        return KeyStroke(*key, *shift, CharacterOf(*key, *shift));
    }
    if (cmd == "keydown") {
        app_.KeyDown(*key, *shift);
        // The character belongs to the press, so `keyup` writes none. Keys such as ENTER give 0
        // and write no text.
        if (const char c = CharacterOf(*key, *shift)) app_.TypeText(std::string(1, c));
    } else {
        app_.KeyUp(*key, *shift);
    }
    return true;
}

bool ScriptRunner::Type(const std::string& line, const std::vector<std::string>&)
{
    // One byte per letter after the conversion, so the loop below takes whole letters even for
    // Polish text.
    const std::string text = platform::Utf8ToCp1250(RestAfter(line, 1));
    bool first = true;
    for (char c : text) {
        const auto stroke = StrokeFor(c);
        if (!stroke) {
            // Letters before this one have been typed already and stay typed.
            return Fail("type: no key writes \"" + platform::Cp1250ToUtf8(std::string(1, c)) + "\"");
        }
        if (!first) {
            backend_.Advance(kKeyHoldMs);
        }
        first = false;
        KeyStroke(stroke->key, stroke->shift, stroke->character);
    }
    return true;
}

bool ScriptRunner::AnswerCommand(const std::string&, const std::vector<std::string>& words)
{
    return Answer(words[1] == "correct");
}

bool ScriptRunner::Click(const std::string&, const std::vector<std::string>& words)
{
    const size_t n = words.size();
    // Only the front form is searched, so a control of the host form cannot be clicked while a
    // training is in front.
    tk::Control* control = FindControl(Front(), words[1]);
    if (control == nullptr || !control->Showing()) {
        return Fail("click: no visible control named " + Echoed(words[1]) + " on the form in front");
    }
    app_.ClickControl(*control, n == 3 ? tk::MouseButton::Right : tk::MouseButton::Left);
    return true;
}

bool ScriptRunner::Dump(const std::string&, const std::vector<std::string>&)
{
    // The two parts are independent: outside a training the state is empty, while the controls of
    // the front form are still listed.
    events_.Line(DumpJson(StateJson(), Front()));
    return true;
}

bool ScriptRunner::Screenshot(const std::string& line, const std::vector<std::string>&)
{
    // The whole rest of the line is the path, so a file name may contain blanks and needs no
    // quotes.
    const std::string path = RestAfter(line, 1);
    // A screenshot replaces only an earlier screenshot, never another file.
    if (platform::PathExists(path) && !(platform::FileExists(path) && tk::IsPngFile(path))) {
        return Fail("screenshot: " + Echoed(path) + " exists and is not a PNG file; it is left as it is");
    }
    if (!tk::RenderToPng(Front(), path)) {
        return Fail("screenshot: cannot write " + Echoed(path));
    }
    return true;
}

bool ScriptRunner::Finalize(const std::string&, const std::vector<std::string>&)
{
    // Inside a training the exercise form's loop is still on the call stack, and the module must
    // not destroy the form under it.
    if (showing_ > 0) {
        return Fail("finalize: a training is running");
    }
    session_.Finalize();
    return true;
}

bool ScriptRunner::PatientCommand(const std::string& line, const std::vector<std::string>&)
{
    // The switch is a function given from outside; while it is unset, the command has nothing to
    // work on.
    if (!patientSwitch_) {
        return Fail("patient: there is no store (give --data or --store)");
    }
    if (showing_ > 0) {
        return Fail("patient: a training is running");
    }
    std::string why;
    // The name is the whole rest of the line, blanks included. The switch explains a refusal in
    // `why`, which becomes the error text.
    if (!patientSwitch_(RestAfter(line, 1), why)) {
        return Fail("patient: " + why);
    }
    return true;
}

// Built from the same rows that Execute searches, so the help and the accepted commands cannot
// drift apart. Each row gives its usage line and, indented below it, its description.
std::string ScriptCommandsHelp()
{
    // The table's texts carry backticks for the README, which are stripped for plain output.
    const auto plain = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), '`'), text.end());
        return text;
    };
    std::string out = "script commands (one a line of FILE; JSON events on standard output):\n";
    for (const ScriptCommand& command : ScriptRunner::Commands()) {
        out += "  " + plain(command.usage) + "\n      " + plain(command.help) + "\n";
    }
    return out;
}

}  // namespace host
