// tarnilo-soak: many trainings in one run of the scripted host on the sample
// material, from a script drawn with a fixed seed; then the checks of
// SoakCheck, a look for sanitizer reports in the host's standard error, and
// the store holding one row per training. Exit 0 when all hold, 1 when one
// fails, 77 when the material is missing (a test then counts as skipped).
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "HostChild.h"
#include "SoakCheck.h"
#include "SoakScript.h"

namespace {

// Runs one soak from the command line to the exit status. The options and a work folder come
// first, then the generated script, which the host carries out as a child process. Each output
// line is saved and passed to SoakCheck, and memory is sampled whenever a line closes a training.
// After the host has ended, its standard error and a second run that exports the store add their
// findings to one list, which decides between 0 and 1.
struct Options {
    std::string host, programDir;
    int trainings = 200;
    uint32_t seed = 20260302;
    bool checkMemory = false;
    bool keep = false;
    bool store = true;
};

int Usage()
{
    std::cerr << "usage: tarnilo-soak --host PROGRAM --program-dir DIR [--trainings N] [--seed S]"
                 " [--check-memory] [--no-store] [--keep]\n";
    // Apart from 0, 1 and 77, so a wrong call is not taken for a failed or skipped soak.
    return 2;
}

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The first line of a sanitizer report in the text, or empty.
std::string SanitizerReport(const std::string& text)
{
    // The order of the marks decides, not their place in the text: an AddressSanitizer error is
    // returned even when a "runtime error:" stands before it.
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                             "runtime error:", "UndefinedBehaviorSanitizer", "WARNING: AddressSanitizer"}) {
        const size_t at = text.find(mark);
        if (at != std::string::npos) {
            const size_t begin = text.rfind('\n', at);
            const size_t from = begin == std::string::npos ? 0 : begin + 1;
            // Without a newline after the mark the count becomes huge, and substr stops at the end
            // of the text.
            return text.substr(from, text.find('\n', at) - from);
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value but stands last matches no branch and ends in Usage.
        const bool hasValue = i + 1 < argc;
        if (a == "--host" && hasValue) o.host = argv[++i];
        else if (a == "--program-dir" && hasValue) o.programDir = argv[++i];
        else if (a == "--trainings" && hasValue) o.trainings = std::atoi(argv[++i]);
        else if (a == "--seed" && hasValue) o.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--check-memory") o.checkMemory = true;
        else if (a == "--keep") o.keep = true;
        else if (a == "--no-store") o.store = false;
        else return Usage();
    }
    // atoi gives 0 for text that is not a number, so "--trainings abc" is refused here too.
    if (o.host.empty() || o.programDir.empty() || o.trainings < 1) return Usage();
    // Tested before anything is written, so a skipped run leaves no folder behind.
    if (!std::filesystem::exists(o.programDir + "/kel_Brevanto.dat")) {
        std::cout << "tarnilo-soak: no sample material in " << o.programDir << " (make material); skipped\n";
        return 77;
    }

    std::string pattern = (std::filesystem::temp_directory_path() / "tarnilo-soak-XXXXXX").string();
    // mkdtemp replaces the six X in the string itself, so pattern holds the real path from here
    // on. The folder is new for each run, so runs side by side do not mix their files.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::cerr << "tarnilo-soak: cannot make a work folder\n";
        return 1;
    }
    const std::string work = pattern;
    const soak::SoakPlan plan = soak::GenerateSoakScript(o.seed, o.trainings);
    const std::string scriptPath = work + "/soak-script.txt";
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the host starts.
    std::ofstream(scriptPath, std::ios::binary) << plan.script;

    // The folders named here lie in the work folder and go away with it. SDL's dummy drivers let
    // the host run without a display or a sound device.
    const std::vector<std::string> env{"APPDATA=" + work + "/appdata", "XDG_DATA_HOME=" + work + "/xdg", "LC_ALL=C",
                                       "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    std::filesystem::create_directories(work + "/appdata/Velmor/Tarnilo");
    const auto started = std::chrono::steady_clock::now();
    soak::SoakCheck check(plan.hostValues);
    double workDays = 0;
    int status = -1;
    {
        std::vector<std::string> args{o.host,          "--headless", "--script", scriptPath,
                                      "--program-dir", o.programDir, "--clock",  "2026-03-02T08:00:00"};
        if (o.store) {
            // The store's page cache grows with the file, up to SQLite's
            // limit: without it the memory figures are the module's and the
            // host's alone.
            args.insert(args.end(), {"--data", work + "/data", "--patient", "Soak"});
        }
        soak::HostChild host(args, env, work + "/host-stderr.txt");
        if (!host.Started()) {
            std::cerr << "tarnilo-soak: cannot start " << o.host << "\n";
            return 1;
        }
        // Declared inside the block, so the file is flushed and closed before the results are
        // judged.
        std::ofstream output(work + "/host-output.jsonl", std::ios::binary);
        while (auto line = host.ReadLine()) {
            output << *line << '\n';
            // The count before the event is also the number, from 0, of the training that the
            // event may close. The sample is taken at once, while the child's /proc entry still
            // exists.
            const size_t before = check.Trainings();
            check.Event(*line);
            if (check.Trainings() != before) {
                check.MemorySample(before, host.ResidentKb());
            }
            // A cheap text search first, so that only likely lines are parsed a second time.
            if (line->find("\"event\":\"results\"") != std::string::npos) {
                if (const auto r = host::ParseJson(*line)) {
                    if (const host::JsonValue* w = r->Find("CzasPracy")) workDays += w->number;
                }
            }
        }
        // Waiting comes after the output is read to its end: a child blocked on a full pipe would
        // never exit.
        status = host.Wait();
    }
    check.Finish(status, o.checkMemory);
    // A copy, so that the findings below can be added to those of SoakCheck.
    std::vector<std::string> problems = check.Problems();

    const std::string errors = ReadFile(work + "/host-stderr.txt");
    if (const std::string report = SanitizerReport(errors); !report.empty()) {
        problems.push_back("sanitizer report: " + report);
    }
    // The store holds one row per training (and the header).
    if (o.store) {
        // Started after the host has ended, on the same data folder and with the same environment,
        // so it reads what the soak stored.
        soak::HostChild exporter({o.host, "--export-csv", "-", "--data", work + "/data"}, env,
                                 work + "/export-stderr.txt");
        size_t rows = 0;
        while (exporter.ReadLine()) ++rows;
        const int exportStatus = exporter.Wait();
        // For 200 trainings 201 lines are expected.
        if (exportStatus != 0 || rows != plan.hostValues.size() + 1) {
            // rows is unsigned, so taking the header off an empty output would wrap to a huge
            // number.
            problems.push_back("the store holds " + std::to_string(rows > 0 ? rows - 1 : 0) + " rows for " +
                               std::to_string(plan.hostValues.size()) + " trainings (export status " +
                               std::to_string(exportStatus) + ")");
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "tarnilo-soak: " << check.Trainings() << " trainings, seed " << o.seed << ", "
              << static_cast<int>(workDays * 24 * 60) << " virtual minutes of training, " << seconds << " s real time\n"
              << "tarnilo-soak: " << check.MemorySummary() << "\n";
    if (problems.empty()) {
        // Deleted only after a pass without --keep, so the files of a failed soak remain for a
        // look.
        if (!o.keep) std::filesystem::remove_all(work);
        std::cout << "tarnilo-soak: passed\n";
        return 0;
    }
    for (const std::string& p : problems) std::cout << "tarnilo-soak: FAIL " << p << "\n";
    if (!errors.empty()) {
        // Only the last 4000 bytes are shown; a shorter text is printed whole.
        std::cout << "tarnilo-soak: the host's standard error ends with:\n"
                  << errors.substr(errors.size() > 4000 ? errors.size() - 4000 : 0) << "\n";
    }
    std::cout << "tarnilo-soak: the script and the host's output are kept in " << work << "\n";
    return 1;
}
