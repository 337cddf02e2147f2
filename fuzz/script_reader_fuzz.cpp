// Arbitrary script files through the scripted mode's reader (lines, CR LF
// ends) and every line through the runner's reading of its command, words,
// numbers, key names and modifiers. Behind it is a stub module whose entry
// points do nothing (no forms, initialising fails, a training cannot be
// shown), so no line runs the exercise: what runs is the host's side of each
// command, on an empty host form and a virtual clock. Each line gets a
// runner of its own, so that a refused line does not hide the ones after it.
// Screenshot lines are left out: they would write wherever the input says.
// Besides crashes it stops when the lines read are not the lines of the
// input, or when an output line is not a JSON event.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/EventSink.h"
#include "common/Json.h"
#include "module/ModuleLibrary.h"
#include "module/ModuleSession.h"
#include "script/ScriptBackend.h"
#include "script/ScriptRunner.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

extern "C" {
// fontconfig keeps a little of its configuration for the life of the process.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
}

namespace {

void Check(bool ok)
{
    if (!ok) __builtin_trap();
}

constexpr size_t kMaxLines = 64;

struct Harness {
    Harness()
        : path(
              (std::filesystem::temp_directory_path() / ("script_reader_fuzz." + std::to_string(::getpid()))).string()),
          module(TARNILO_STUB_MODULE)
    {}
    ~Harness() { std::filesystem::remove(path); }

    std::string path;
    host::ModuleLibrary module;
};

Harness* harness = nullptr;

bool IsScreenshot(const std::string& line)
{
    std::istringstream in(line);
    std::string first;
    in >> first;
    return first == "screenshot";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    harness = new Harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Harness& h = *harness;
    std::ofstream(h.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    host::ScriptReader reader(h.path);
    Check(reader.Readable());
    std::vector<std::string> lines;
    while (const auto line = reader.Next()) lines.push_back(line->text);
    Check(!reader.Failed());
    // One line per line end, and one for a last line without an end.
    size_t ends = 0;
    for (size_t i = 0; i < size; ++i) ends += data[i] == '\n' ? 1 : 0;
    Check(lines.size() == ends + (size > 0 && data[size - 1] != '\n' ? 1 : 0));
    for (const std::string& line : lines) Check(line.find('\n') == std::string::npos);

    std::ostringstream out;
    {
        host::EventSink events(out);
        auto owned = std::make_unique<host::ScriptBackend>(46083.375, events);
        host::ScriptBackend& backend = *owned;
        tk::Application app(std::move(owned));
        app.GetScreen().SetSize(320, 240);
        tk::Form* hostForm = app.Make<tk::Form>();
        hostForm->SetName("TarniloHost");
        hostForm->SetBounds(0, 0, 320, 240);
        hostForm->Show();
        host::ModuleSession session(h.module, app);
        for (size_t i = 0; i < lines.size() && i < kMaxLines; ++i) {
            if (IsScreenshot(lines[i])) continue;
            host::ScriptRunner runner(app, backend, session, *hostForm, events);
            host::ScriptReader one(std::make_unique<std::istringstream>(lines[i]));
            runner.Run(one);
        }
        session.Finalize();
    }

    std::istringstream events(out.str());
    std::string event;
    while (std::getline(events, event)) {
        const auto parsed = host::ParseJson(event);
        Check(parsed.has_value());
        const host::JsonValue* kind = parsed->Find("event");
        Check(kind != nullptr && kind->type == host::JsonValue::Type::String);
    }
    return 0;
}
