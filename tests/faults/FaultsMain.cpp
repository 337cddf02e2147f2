// tarnilo-faults: the results store under the faults a clinic meets. The
// scripted host is run with --data on small material and its events read
// back; then the store is opened and every result the host reported is
// looked for. Scenarios: kill -9 at random moments, a full disk (a small
// tmpfs, when one can be mounted) freed afterwards, a damaged store, the
// store replaced while a host writes, six hosts starting together on an
// empty folder, a store locked by another program at start, entries the
// store refuses first in the journal, two stores sharing one data folder
// (and so one journal), a script of a gigabyte of comments and a line of a
// gigabyte, and a PostgreSQL server that hangs (SIGSTOP) during scripted
// runs and during a training in the window under Xvfb. Prints one table row
// per scenario; exit 0 when no result was lost, misfiled or stored twice and
// every check held, 1 otherwise.
#include <fcntl.h>
#include <libpq-fe.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProcessTree.h"
#include "common/Json.h"
#include "common/PatientIdentity.h"
#include "results/PendingResult.h"
// Last: Xlib's macros (Bool, None, Status) would meet the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string host;
    bool quick = false;
    bool keep = false;
    uint32_t seed = 15;
};

/// One result as the host reported it.
struct Reported {
    std::string resultId, patient, kept;
    bool stored = false;
};

/// A scenario's figures.
struct Figures {
    std::string name;
    int runs = 0, kills = 0, reported = 0, reportedStored = 0, inStore = 0, lost = 0, misfiled = 0, doubles = 0;
    int notKept = 0;  // results the host said it could keep nowhere or were refused (told, exit 3)
    std::vector<std::string> failedChecks;
    std::string note;
};

std::mt19937 rng;

// --- the material and the scripts -------------------------------------------

void Put32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

/// An archive with only a definition file: two nouns, no pictures or sounds.
void WriteArchive(const std::string& folder)
{
    const std::string name = "kel_Brevanto.txt";
    const std::string data = "POZIOM\n1 szczeka pies\n1 miauczy kot\n";
    std::string out;
    Put32(out, 1);
    Put32(out, 0);
    out += name;
    out += '\0';
    Put32(out, static_cast<uint32_t>(4 + name.size() + 17));
    Put32(out, static_cast<uint32_t>(data.size()));
    Put32(out, 255);
    out += data;
    std::ofstream(folder + "/kel_Brevanto.dat", std::ios::binary) << out;
}

/// `trainings` trainings, each with one answer, host values (run, number).
std::string Script(int run, int trainings)
{
    std::string s = "init\n";
    for (int t = 1; t <= trainings; ++t) {
        s += "show " + std::to_string(run) + " " + std::to_string(t) +
             "\nuntil-state 0 30\nanswer correct\nkey ENTER\nwait 8\nkey ESC\nwait 30\n";
    }
    return s;
}

// --- running the host -------------------------------------------------------

class Harness {
public:
    Harness(Options o, std::string work) : o_(std::move(o)), work_(std::move(work))
    {
        fs::create_directories(work_ + "/prog");
        WriteArchive(work_ + "/prog");
    }

    struct Run {
        pid_t pid = -1;
        std::string out, err;
        int run = 0;
        std::string patient;
    };

    /// Starts a scripted host on `data` for `patient` (`more`: further options).
    Run Start(const std::string& data, const std::string& patient, int trainings,
              const std::vector<std::string>& more = {})
    {
        const std::string script = work_ + "/run" + std::to_string(runs_ + 1) + ".txt";
        std::ofstream(script) << Script(runs_ + 1, trainings);
        return StartScript(script, data, patient, more);
    }

    /// Starts a scripted host on `data` for `patient` with the script at
    /// `script` (a named pipe too).
    Run StartScript(const std::string& script, const std::string& data, const std::string& patient,
                    const std::vector<std::string>& more = {})
    {
        Run r;
        r.run = ++runs_;
        r.patient = patient;
        const std::string base = work_ + "/run" + std::to_string(r.run);
        r.out = base + ".out";
        r.err = base + ".err";
        const std::vector<std::string> args = {o_.host,         "--headless",    "--script", script,
                                               "--program-dir", work_ + "/prog", "--data",   data,
                                               "--patient",     patient,         "--clock",  "2026-03-02T09:00:00"};
        std::vector<std::string> all = args;
        all.insert(all.end(), more.begin(), more.end());
        r.pid = fork();
        if (r.pid == 0) {
            const int out = ::open(r.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(r.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, 1);
            dup2(err, 2);
            setenv("APPDATA", (work_ + "/appdata").c_str(), 1);
            std::vector<char*> argv;
            for (const std::string& a : all) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        return r;
    }

    /// Waits for the end: the exit status, or 128 + the signal; what the
    /// run used into `usage` when one is given.
    static int Wait(const Run& r, struct rusage* usage = nullptr)
    {
        int status = 0;
        wait4(r.pid, &status, 0, usage);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// The events of a kind the run printed (a last line cut short by a kill is not one).
    static std::vector<host::JsonValue> Events(const Run& r, const std::string& of)
    {
        std::vector<host::JsonValue> out;
        std::ifstream in(r.out);
        std::string line;
        while (std::getline(in, line)) {
            auto event = host::ParseJson(line);
            const host::JsonValue* kind = event ? event->Find("event") : nullptr;
            if (kind != nullptr && kind->text == of) out.push_back(std::move(*event));
        }
        return out;
    }

    /// The results the run reported.
    static std::vector<Reported> Results(const Run& r)
    {
        std::vector<Reported> out;
        for (const host::JsonValue& e : Events(r, "results")) {
            const host::JsonValue* event = &e;
            Reported rep;
            rep.patient = r.patient;
            if (const auto* id = event->Find("resultId")) rep.resultId = id->text;
            if (const auto* stored = event->Find("stored")) rep.stored = stored->boolean;
            if (const auto* kept = event->Find("kept")) rep.kept = kept->text;
            out.push_back(rep);
        }
        return out;
    }

    int RunToEnd(const std::string& data, const std::string& patient, int trainings, std::vector<Reported>& reported,
                 const std::vector<std::string>& more = {}, Run* run = nullptr)
    {
        const Run r = Start(data, patient, trainings, more);
        const int status = Wait(r);
        for (const Reported& rep : Results(r)) reported.push_back(rep);
        if (run != nullptr) *run = r;
        return status;
    }

    const std::string& Work() const { return work_; }
    const Options& Opts() const { return o_; }

private:
    Options o_;
    std::string work_;
    int runs_ = 0;
};

// --- looking into the store -------------------------------------------------

struct Row {
    std::string resultId, patient;  // patient empty: none
    int64_t run = 0, training = 0;
};

std::vector<Row> RowsOf(const std::string& file)
{
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT t.result_id, p.name, t.HostValue1, t.HostValue2 FROM trainings t "
                               "LEFT JOIN patients p ON p.id = t.patient_id",
                               -1, &s, nullptr) == SQLITE_OK) {
            while (sqlite3_step(s) == SQLITE_ROW) {
                auto text = [&](int c) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
                    return t ? std::string(t) : std::string();
                };
                rows.push_back({text(0), text(1), sqlite3_column_int64(s, 2), sqlite3_column_int64(s, 3)});
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

/// Checks every reported result against the rows of the store files.
void Account(Figures& f, const std::vector<Reported>& reported, const std::vector<Row>& rows)
{
    std::map<std::string, const Row*> byId;
    std::map<std::pair<int64_t, int64_t>, int> byTraining;
    for (const Row& row : rows) {
        byId[row.resultId] = &row;
        if (row.patient.empty()) ++f.misfiled;  // a training without its patient
        if (++byTraining[{row.run, row.training}] == 2) ++f.doubles;
    }
    for (const Reported& rep : reported) {
        ++f.reported;
        if (rep.stored) ++f.reportedStored;
        const auto it = byId.find(rep.resultId);
        if (it == byId.end()) {
            if (rep.kept == "memory" || rep.kept == "refused") ++f.notKept;
            else ++f.lost;  // told as stored or as kept in the journal, and not there
            continue;
        }
        ++f.inStore;
        if (host::NameKey(it->second->patient) != host::NameKey(rep.patient)) ++f.misfiled;
    }
}

std::string Store(const std::string& data)
{
    return data + "/tarnilo.sqlite";
}
std::string Journal(const std::string& data)
{
    return data + "/tarnilo-pending.jsonl";
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// Starts once more (only to import what waits) and accounts for everything.
void Settle(Harness& h, Figures& f, const std::string& data, const std::vector<Reported>& reported)
{
    std::vector<Reported> none;
    h.RunToEnd(data, "Anna Żak", 0, none);
    if (fs::exists(Journal(data)) && fs::file_size(Journal(data)) > 0) {
        f.failedChecks.push_back("the journal is not empty after the next start");
    }
    Account(f, reported, RowsOf(Store(data)));
}

// --- the scenarios ----------------------------------------------------------

const char* const kPatients[] = {"Anna Żak", "Jan Nowak", "Zofia Ćwik"};

/// Kills the run with SIGKILL after `delay` and takes what it reported.
void KillAfter(const Harness::Run& r, std::chrono::microseconds delay, Figures& f, std::vector<Reported>& reported)
{
    std::this_thread::sleep_for(delay);
    if (kill(r.pid, SIGKILL) == 0) ++f.kills;
    Harness::Wait(r);
    ++f.runs;
    for (const Reported& rep : Harness::Results(r)) reported.push_back(rep);
}

Figures KillAtRandom(Harness& h)
{
    Figures f{"kill -9 at random moments"};
    const std::string data = h.Work() + "/kill";
    const int runs = h.Opts().quick ? 12 : 120;
    const int trainings = h.Opts().quick ? 40 : 80;
    std::vector<Reported> reported;
    // How long a whole run takes here, to kill within it.
    const auto begin = std::chrono::steady_clock::now();
    h.RunToEnd(data, kPatients[0], trainings, reported);
    ++f.runs;
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    std::uniform_int_distribution<int64_t> when(0, whole.count() * 11 / 10);
    for (int i = 0; i < runs; ++i) {
        KillAfter(h.Start(data, kPatients[(i + 1) % 3], trainings), std::chrono::microseconds(when(rng)), f, reported);
    }
    Settle(h, f, data, reported);
    return f;
}

/// Mounts a small tmpfs at `folder`; false when this machine does not let us.
bool MountSmall(const std::string& folder, const char* size)
{
    fs::create_directories(folder);
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, size) == 0;
}

Figures FullDisk(Harness& h)
{
    Figures f{"full disk, then space freed"};
    const std::string data = h.Work() + "/full";
    if (!MountSmall(data, "size=2m")) {
        f.note = "skipped: no tmpfs can be mounted here (run as root in its own mount namespace)";
        return f;
    }
    std::vector<Reported> reported;
    f.runs++;
    h.RunToEnd(data, kPatients[0], 10, reported);
    // Fill every byte that is left.
    {
        const int fd = ::open((data + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    // Whole runs, then runs killed at a random moment, on the full disk.
    const int rounds = h.Opts().quick ? 2 : 4;
    for (int i = 0; i < rounds; ++i) {
        f.runs++;
        h.RunToEnd(data, kPatients[i % 3], 25, reported);
    }
    for (int i = 0; i < rounds; ++i) {
        KillAfter(h.Start(data, kPatients[i % 3], 25), std::chrono::milliseconds(rng() % 150), f, reported);
    }
    int unstored = 0;
    for (const Reported& rep : reported) unstored += rep.stored ? 0 : 1;
    if (unstored == 0) f.failedChecks.push_back("the full disk took every result (the fault did not happen)");
    fs::remove(data + "/filler");
    Settle(h, f, data, reported);
    umount2(data.c_str(), MNT_DETACH);
    return f;
}

Figures DamagedStore(Harness& h)
{
    Figures f{"damaged store"};
    const std::string data = h.Work() + "/damaged";
    std::vector<Reported> before;
    f.runs++;
    h.RunToEnd(data, kPatients[0], h.Opts().quick ? 150 : 400, before);
    // 2,000 bytes flipped in the middle of the file.
    std::string bytes = Bytes(Store(data));
    const size_t at = (bytes.size() / 2 / 4096) * 4096 + 10;
    for (size_t i = 0; i < 2000 && at + i < bytes.size(); ++i) bytes[at + i] = static_cast<char>(bytes[at + i] ^ 0x5A);
    std::ofstream(Store(data), std::ios::binary | std::ios::trunc) << bytes;

    // The export says it could not read everything.
    const std::string exportCmd = "'" + h.Opts().host + "' --export-csv /dev/null --data '" + data + "' 2>/dev/null";
    if (std::system(exportCmd.c_str()) == 0) f.failedChecks.push_back("the export of a damaged store exited 0");

    std::vector<Reported> after;
    f.runs++;
    const int status = h.RunToEnd(data, kPatients[1], 5, after);
    if (status != 3) f.failedChecks.push_back("a run on a damaged store exited " + std::to_string(status));
    if (Bytes(Store(data)) != bytes) f.failedChecks.push_back("the damaged store was written");
    for (const Reported& rep : after) {
        if (rep.stored || rep.kept != "journal") f.failedChecks.push_back("a result was not sent to the journal");
        ++f.reported;
    }
    // What was reported after the damage waits in the journal, whole.
    std::set<std::string> waiting;
    std::ifstream in(Journal(data));
    std::string line;
    while (std::getline(in, line)) {
        const auto entry = host::ParseJson(line);
        if (entry && entry->Find("id")) waiting.insert(entry->Find("id")->text);
    }
    for (const Reported& rep : after) {
        if (waiting.count(rep.resultId) != 0) ++f.inStore;  // kept, to be stored once the store is restored
        else ++f.lost;
    }
    f.note = "damage detected; export non-zero; file unchanged; new results in the journal";
    return f;
}

Figures ReplacedWhileRunning(Harness& h)
{
    Figures f{"store replaced while running"};
    const int rounds = h.Opts().quick ? 2 : 6;
    std::vector<Reported> reported;
    std::vector<Row> rows;
    for (int i = 0; i < rounds; ++i) {
        const std::string data = h.Work() + "/replaced" + std::to_string(i);
        std::vector<Reported> first;
        h.RunToEnd(data, kPatients[0], 2, first);  // Anna is patient 1
        reported.insert(reported.end(), first.begin(), first.end());
        const auto r = h.Start(data, kPatients[0], 200);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + static_cast<int>(rng() % 200)));
        // The file moved away and another one, where "Jan Nowak" is patient 1, put in its place.
        const std::string other = data + "-other";
        std::vector<Reported> none;
        h.RunToEnd(other, "Jan Nowak", 0, none);
        fs::rename(Store(data), data + "/old.sqlite");
        fs::rename(Store(other), Store(data));
        Harness::Wait(r);
        f.runs += 2;
        for (const Reported& rep : Harness::Results(r)) reported.push_back(rep);
        h.RunToEnd(data, kPatients[0], 0, none);  // imports what waits
        for (const std::string& file : {data + "/old.sqlite", Store(data)}) {
            for (Row& row : RowsOf(file)) rows.push_back(std::move(row));
        }
    }
    Account(f, reported, rows);
    return f;
}

Figures SixTogether(Harness& h)
{
    Figures f{"six hosts starting together"};
    const int rounds = h.Opts().quick ? 2 : 5;
    std::vector<Reported> reported;
    std::vector<Row> rows;
    for (int i = 0; i < rounds; ++i) {
        const std::string data = h.Work() + "/six" + std::to_string(i);
        std::vector<Harness::Run> started;
        for (int k = 0; k < 6; ++k) started.push_back(h.Start(data, "Zofia", 20));
        for (const auto& r : started) {
            const int status = Harness::Wait(r);
            if (status != 0) f.failedChecks.push_back("a host exited " + std::to_string(status));
            for (const Reported& rep : Harness::Results(r)) reported.push_back(rep);
            ++f.runs;
        }
        for (Row& row : RowsOf(Store(data))) rows.push_back(std::move(row));
    }
    Account(f, reported, rows);
    return f;
}

Figures LockedAtStart(Harness& h)
{
    Figures f{"store locked at start (3 s)"};
    const std::string data = h.Work() + "/locked";
    std::vector<Reported> reported;
    h.RunToEnd(data, "Zofia", 1, reported);
    sqlite3* db = nullptr;
    sqlite3_open(Store(data).c_str(), &db);
    sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    const auto r = h.Start(data, "Zofia", 20);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const int status = Harness::Wait(r);
    f.runs += 2;
    if (status != 0) f.failedChecks.push_back("the host exited " + std::to_string(status));
    for (const Reported& rep : Harness::Results(r)) reported.push_back(rep);
    Account(f, reported, RowsOf(Store(data)));
    return f;
}

/// Writes all of `text` to `fd`; false when the reader has gone.
bool WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

Figures HugeScript(Harness& h)
{
    Figures f{"a 1 GB script"};
    // The quick form is smaller, but still far above what the host may use.
    const uint64_t size = h.Opts().quick ? (uint64_t{64} << 20) : (uint64_t{1} << 30);
    constexpr long kPeakLimitKb = 64 * 1024;
    const std::string data = h.Work() + "/huge";
    const std::string pipe = h.Work() + "/huge.fifo";
    if (mkfifo(pipe.c_str(), 0600) != 0) {
        f.failedChecks.push_back("cannot make a named pipe");
        return f;
    }
    const auto r = h.StartScript(pipe, data, kPatients[0]);
    signal(SIGPIPE, SIG_IGN);  // a host that stops reading ends the writing, not the harness
    // Made as it is read: the comments, one training, the long line, and a
    // command after it that must not run.
    std::thread writer([&] {
        const int fd = ::open(pipe.c_str(), O_WRONLY);
        if (fd < 0) return;
        const std::string init = Script(r.run, 0);
        std::string comments;
        while (comments.size() < (size_t{1} << 20)) comments += "# " + std::string(97, 'x') + "\n";
        const std::string line(size_t{1} << 20, 'y');
        bool ok = WriteAll(fd, init);
        for (uint64_t n = 0; ok && n < size; n += comments.size()) ok = WriteAll(fd, comments);
        ok = ok && WriteAll(fd, Script(r.run, 1).substr(init.size()));
        for (uint64_t n = 0; ok && n < size; n += line.size()) ok = WriteAll(fd, line);
        if (ok) WriteAll(fd, "\ninfo\n");
        ::close(fd);
    });
    struct rusage usage {};
    const int status = Harness::Wait(r, &usage);
    // A host that ended before it opened the script lets the writer go.
    ::close(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    writer.join();
    signal(SIGPIPE, SIG_DFL);
    ++f.runs;

    if (status != 2) f.failedChecks.push_back("the host exited " + std::to_string(status) + ", not 2");
    if (usage.ru_maxrss > kPeakLimitKb) {
        f.failedChecks.push_back("peak memory " + std::to_string(usage.ru_maxrss / 1024) + " MB, over " +
                                 std::to_string(kPeakLimitKb / 1024) + " MB");
    }
    std::vector<std::string> errors;
    bool infoRan = false;
    std::ifstream out(r.out);
    std::string line;
    while (std::getline(out, line)) {
        const auto event = host::ParseJson(line);
        const host::JsonValue* kind = event ? event->Find("event") : nullptr;
        if (kind != nullptr && kind->text == "error") errors.push_back(event->Find("text")->text);
        infoRan = infoRan || (kind != nullptr && kind->text == "info");
    }
    if (errors.size() != 1 || errors[0].find("longer than") == std::string::npos) {
        f.failedChecks.push_back("the long line was not the one error");
    } else if (errors[0].size() > 300) {
        f.failedChecks.push_back("the error repeats " + std::to_string(errors[0].size()) + " bytes");
    }
    if (infoRan) f.failedChecks.push_back("a line after the long one ran");
    const std::vector<Reported> reported = Harness::Results(r);
    if (reported.size() != 1) f.failedChecks.push_back("the training after the comments did not report once");
    Account(f, reported, RowsOf(Store(data)));
    f.note = "peak memory " + std::to_string(usage.ru_maxrss / 1024) + " MB (limit " +
             std::to_string(kPeakLimitKb / 1024) + ") for " + std::to_string(size >> 20) +
             " MiB of comments and a line of " + std::to_string(size >> 20) + " MiB; the error event " +
             std::to_string(errors.empty() ? 0 : errors[0].size()) + " bytes of text";
    return f;
}

/// The lines of a file.
std::vector<std::string> LinesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string Refused(const std::string& data)
{
    return data + "/tarnilo-pending.refused.jsonl";
}

/// Time per training of whole runs, in milliseconds.
double MsPerTraining(std::chrono::steady_clock::duration spent, int trainings)
{
    return std::chrono::duration<double, std::milli>(spent).count() / std::max(trainings, 1);
}

Figures PoisonFirst(Harness& h)
{
    Figures f{"poison first in the journal"};
    const std::string data = h.Work() + "/poison";
    const int trainings = h.Opts().quick ? 5 : 40;
    std::vector<Reported> reported;
    auto begin = std::chrono::steady_clock::now();
    h.RunToEnd(data, kPatients[0], trainings, reported);
    ++f.runs;
    const double before = MsPerTraining(std::chrono::steady_clock::now() - begin, trainings);

    // Lines of an earlier program, first in the journal: two results whose
    // patient has no name (the store refuses them for good), then one that
    // waited for its store and must still reach it.
    host::TrainingRecord record;
    record.HostValue1 = 999;
    const auto noName = host::PendingResult::Of(record, {host::NewUid(), ""}, "Brevanto");
    const auto blank = host::PendingResult::Of(record, {host::NewUid(), "   "}, "Brevanto");
    record.HostValue2 = 1;
    const auto waited = host::PendingResult::Of(record, {host::NewUid(), kPatients[1]}, "Brevanto");
    std::ofstream(Journal(data)) << noName.ToLine() << "\n" << blank.ToLine() << "\n" << waited.ToLine() << "\n";
    reported.push_back({waited.resultId, kPatients[1], "journal", false});

    // Runs to their end (none may be held up) and runs killed at random.
    const int rounds = h.Opts().quick ? 2 : 10;
    int status = 0;
    begin = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        ++f.runs;
        status = std::max(status, h.RunToEnd(data, kPatients[i % 3], trainings, reported));
    }
    const double after = MsPerTraining(std::chrono::steady_clock::now() - begin, rounds * trainings);
    for (int i = 0; i < rounds; ++i) {
        KillAfter(h.Start(data, kPatients[i % 3], trainings), std::chrono::milliseconds(rng() % 300), f, reported);
    }
    if (status != 0) f.failedChecks.push_back("a run after the poison exited " + std::to_string(status));
    Settle(h, f, data, reported);

    // Set aside with their reason, and nothing else.
    std::set<std::string> poison;
    for (const std::string& line : LinesOf(Refused(data))) {
        const auto entry = host::ParseJson(line);
        const host::JsonValue* id = entry ? entry->Find("id") : nullptr;
        const host::JsonValue* reason = entry ? entry->Find("refused") : nullptr;
        if (id == nullptr || reason == nullptr || reason->text.empty()) {
            f.failedChecks.push_back("a refused line without its reason: " + line.substr(0, 80));
        } else if (id->text != noName.resultId && id->text != blank.resultId) {
            f.failedChecks.push_back("a result that could be stored was set aside");
        } else {
            poison.insert(id->text);
        }
    }
    if (poison.size() != 2) f.failedChecks.push_back("the refused entries are not both in " + Refused(data));
    char note[200];
    std::snprintf(note, sizeof note, "2 set aside with their reason; %.1f ms per training before, %.1f ms after",
                  before, after);
    f.note = note;
    return f;
}

Figures TwoStoresSharing(Harness& h)
{
    Figures f{"two stores sharing a folder"};
    const int rounds = h.Opts().quick ? 1 : 4;
    const int trainings = h.Opts().quick ? 3 : 10;
    std::vector<Reported> reportedA, reportedB;
    std::vector<Row> rowsA, rowsB;
    for (int i = 0; i < rounds; ++i) {
        // a: the folder's own file; b: another file in it, so one journal.
        const std::string data = h.Work() + "/shared" + std::to_string(i);
        const std::string b = data + "/other.sqlite";
        const std::vector<std::string> withB = {"--store", "sqlite:" + b};
        // A store that cannot be opened for a while: a folder in its place.
        auto away = [&](const std::string& file) {
            fs::rename(file, file + ".aside");
            fs::create_directories(file);
        };
        auto back = [&](const std::string& file) {
            fs::remove(file);
            fs::rename(file + ".aside", file);
        };
        auto waitingFor = [&](const Harness::Run& r, const std::string& file) {
            for (const host::JsonValue& w : Harness::Events(r, "waiting")) {
                const host::JsonValue* store = w.Find("store");
                if (store != nullptr && store->text == file) return w.Find("results")->Int();
            }
            return 0;
        };
        Harness::Run run;
        h.RunToEnd(data, kPatients[0], trainings, reportedA);
        h.RunToEnd(data, kPatients[1], trainings, reportedB, withB);
        f.runs += 2;

        away(Store(data));
        h.RunToEnd(data, kPatients[0], trainings, reportedA);
        KillAfter(h.Start(data, kPatients[0], trainings), std::chrono::milliseconds(rng() % 200), f, reportedA);
        if (h.RunToEnd(data, kPatients[1], trainings, reportedB, withB, &run) != 0) {
            f.failedChecks.push_back("b was held up by what waits for a");
        }
        if (waitingFor(run, Store(data)) < trainings) f.failedChecks.push_back("b did not tell what waits for a");
        f.runs += 2;

        away(b);
        back(Store(data));
        h.RunToEnd(data, kPatients[1], trainings, reportedB, withB);
        if (h.RunToEnd(data, kPatients[0], trainings, reportedA, {}, &run) != 0) {
            f.failedChecks.push_back("a was held up by what waits for b");
        }
        if (waitingFor(run, b) != trainings) f.failedChecks.push_back("a did not tell what waits for b");
        back(b);
        std::vector<Reported> none;
        h.RunToEnd(data, kPatients[1], 0, none, withB, &run);
        if (!Harness::Events(run, "waiting").empty()) f.failedChecks.push_back("results still wait at the end");
        f.runs += 3;
        if (fs::exists(Journal(data))) f.failedChecks.push_back("the journal is not empty at the end");
        for (Row& row : RowsOf(Store(data))) rowsA.push_back(std::move(row));
        for (Row& row : RowsOf(b)) rowsB.push_back(std::move(row));
    }
    Account(f, reportedA, rowsA);
    Account(f, reportedB, rowsB);
    // A result in the store it was not meant for is misfiled, whoever its patient.
    std::set<std::string> idsA, idsB;
    for (const Reported& rep : reportedA) idsA.insert(rep.resultId);
    for (const Reported& rep : reportedB) idsB.insert(rep.resultId);
    for (const Row& row : rowsA) f.misfiled += static_cast<int>(idsB.count(row.resultId));
    for (const Row& row : rowsB) f.misfiled += static_cast<int>(idsA.count(row.resultId));
    f.note = "each store took only its own entries and told how many wait for the other";
    return f;
}

// --- a PostgreSQL server that hangs ------------------------------------------

/// The options that give a host `store` as its store (none when empty).
std::vector<std::string> StoreOption(const std::string& store)
{
    return store.empty() ? std::vector<std::string>{} : std::vector<std::string>{"--store", store};
}

/// The connect timeout the hosts are given: their deadline on a hung server.
constexpr int kDeadlineSeconds = 2;

/// Runs a shell command; its standard output without the last line end.
bool Shell(const std::string& command, std::string& out)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char buf[512];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return pclose(pipe) == 0;
}

std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

/// A throw-away server (scripts/test-postgres), removed at the end; a
/// schema of its own for each scenario.
class PgServer {
public:
    explicit PgServer(const std::string& log)
    {
        std::string out;
        if (Shell(Quoted(kScript) + " start 2>>" + Quoted(log), out) && out.rfind("host=", 0) == 0) {
            conninfo_ = out;
            dir_ = out.substr(5, out.find(' ') - 5);
        } else {
            error_ = "no PostgreSQL server could be started (scripts/test-postgres; see " + log + ")";
        }
    }
    ~PgServer()
    {
        std::string out;
        if (!dir_.empty()) Shell(Quoted(kScript) + " remove " + Quoted(dir_), out);
    }
    PgServer(const PgServer&) = delete;
    PgServer& operator=(const PgServer&) = delete;

    const std::string& Error() const { return error_; }
    /// The connection line of a new schema `name`, with the hosts' deadline.
    std::string Schema(const std::string& name)
    {
        Exec(conninfo_, "CREATE SCHEMA " + name);
        return conninfo_ + " connect_timeout=" + std::to_string(kDeadlineSeconds) + " options='-csearch_path=" + name +
               "'";
    }
    /// Every process of the server stopped where it is, or let go on.
    bool Hang() { return hosttest::SignalTree(hosttest::PostmasterOf(dir_ + "/data"), SIGSTOP); }
    bool Resume() { return hosttest::SignalTree(hosttest::PostmasterOf(dir_ + "/data"), SIGCONT); }

    static std::string Exec(const std::string& conninfo, const std::string& sql)
    {
        PGconn* conn = PQconnectdb(conninfo.c_str());
        std::string error;
        if (PQstatus(conn) != CONNECTION_OK) {
            error = PQerrorMessage(conn);
        } else {
            PGresult* r = PQexec(conn, sql.c_str());
            if (PQresultStatus(r) != PGRES_COMMAND_OK) error = PQresultErrorMessage(r);
            PQclear(r);
        }
        PQfinish(conn);
        return error;
    }
    /// The trainings stored in the schema of `conninfo`.
    static std::vector<Row> Rows(const std::string& conninfo)
    {
        std::vector<Row> rows;
        PGconn* conn = PQconnectdb(conninfo.c_str());
        if (PQstatus(conn) == CONNECTION_OK) {
            PGresult* r = PQexec(
                conn,
                "SELECT t.result_id, coalesce(p.name, ''), t.HostValue1, t.HostValue2 FROM trainings t "
                "LEFT JOIN patients p ON p.id = t.patient_id");
            for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i) {
                rows.push_back({PQgetvalue(r, i, 0), PQgetvalue(r, i, 1), std::atoll(PQgetvalue(r, i, 2)),
                                std::atoll(PQgetvalue(r, i, 3))});
            }
            PQclear(r);
        }
        PQfinish(conn);
        return rows;
    }

private:
    static constexpr const char* kScript = TARNILO_SOURCE_DIR "/scripts/test-postgres";
    std::string conninfo_, dir_, error_;
};

double SecondsSince(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

std::string OneDecimal(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

/// Waits for the run's end; one that still waits on the hung server after a
/// minute is a failure, and the server is let go on so that it ends.
/// Waits up to `seconds` for the child to end (its process descriptor
/// becomes readable then); true with its status when it did.
bool WaitForExit(pid_t pid, double seconds, int& status)
{
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(seconds * 1000));
        ::close(fd);
        if (ready <= 0) return false;
    }
    // Ended (or, without process descriptors, waited for as before a deadline existed).
    return waitpid(pid, &status, 0) == pid;
}

/// Waits up to `seconds` until the file holds `text` at least `count`
/// times, woken by each write to it.
bool WaitForText(const std::string& path, const std::string& text, size_t count, double seconds)
{
    auto found = [&] {
        const std::string bytes = Bytes(path);
        size_t n = 0;
        for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + text.size())) ++n;
        return n >= count;
    };
    const int fd = ::inotify_init1(IN_CLOEXEC);
    if (fd < 0) return found();
    ::inotify_add_watch(fd, path.c_str(), IN_MODIFY | IN_CLOSE_WRITE);
    const auto begin = std::chrono::steady_clock::now();
    bool ok = found();
    while (!ok && SecondsSince(begin) < seconds) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>((seconds - SecondsSince(begin)) * 1000) + 1) > 0) {
            char events[4096];
            (void)::read(fd, events, sizeof events);
        }
        ok = found();
    }
    ::close(fd);
    return ok;
}

int WaitOnHungServer(const Harness::Run& r, PgServer& pg, Figures& f)
{
    int status = 0;
    if (!WaitForExit(r.pid, 60, status)) {
        f.failedChecks.push_back("a host still waited on the hung server after 60 s");
        pg.Resume();
        waitpid(r.pid, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Figures HungServerScripted(Harness& h, PgServer& pg)
{
    Figures f{"hung server, scripted runs"};
    if (!pg.Error().empty()) {
        f.note = "skipped: " + pg.Error();
        return f;
    }
    const std::string store = pg.Schema("hung_scripted");
    const std::string data = h.Work() + "/hung";
    const int rounds = h.Opts().quick ? 1 : 4;
    const int trainings = h.Opts().quick ? 20 : 60;
    std::vector<Reported> reported;
    // How long a whole run takes with the server answering.
    const auto begin = std::chrono::steady_clock::now();
    h.RunToEnd(data, kPatients[0], trainings, reported, StoreOption(store));
    ++f.runs;
    const double whole = SecondsSince(begin);
    // The hang comes after a random number of the run's results, within its first third.
    std::uniform_int_distribution<size_t> when(1, std::max(1, trainings / 3));
    double slowest = 0;
    for (int i = 0; i < rounds; ++i) {
        // Hung while a host runs, once it has stored a result (so that a
        // statement meets the hang, not only the connect), then a host
        // started while it hangs.
        const auto r = h.Start(data, kPatients[(i + 1) % 3], trainings, StoreOption(store));
        WaitForText(r.out, "\"event\":\"results\"", when(rng), 30);
        if (!pg.Hang()) f.failedChecks.push_back("the server could not be stopped");
        const auto hungAt = std::chrono::steady_clock::now();
        WaitOnHungServer(r, pg, f);
        slowest = std::max(slowest, SecondsSince(hungAt));
        for (const Reported& rep : Harness::Results(r)) reported.push_back(rep);
        const auto startedAt = std::chrono::steady_clock::now();
        const auto late = h.Start(data, kPatients[(i + 2) % 3], 5, StoreOption(store));
        const int status = WaitOnHungServer(late, pg, f);
        slowest = std::max(slowest, SecondsSince(startedAt));
        for (const Reported& rep : Harness::Results(late)) reported.push_back(rep);
        if (status != 3) f.failedChecks.push_back("a run on the hung server exited " + std::to_string(status));
        f.runs += 2;
        pg.Resume();
    }
    // A run meets at most its open, one statement and the open at its end.
    const double limit = whole + 3 * kDeadlineSeconds + 2;
    if (slowest > limit) {
        f.failedChecks.push_back("a host waited " + OneDecimal(slowest) + " s on the hung server (limit " +
                                 OneDecimal(limit) + " s)");
    }
    // After SIGCONT the next start sends what waits.
    std::vector<Reported> none;
    h.RunToEnd(data, kPatients[0], 0, none, StoreOption(store));
    if (fs::exists(Journal(data)) && fs::file_size(Journal(data)) > 0) {
        f.failedChecks.push_back("the journal is not empty after the next start");
    }
    Account(f, reported, PgServer::Rows(store));
    f.note = "hung " + std::to_string(rounds) + " time(s); the slowest host ended " + OneDecimal(slowest) +
             " s after the hang (deadline " + std::to_string(kDeadlineSeconds) + " s per call)";
    return f;
}

/// The X display of an Xvfb of our own, stopped at the end.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 3);
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
        if (!name_.empty()) display_ = XOpenDisplay(name_.c_str());
    }
    ~VirtualDisplay()
    {
        if (display_ != nullptr) XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& Name() const { return name_; }
    Display* X() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    Display* display_ = nullptr;
};

/// The window's name field as its pixels show it: how many are dark (the
/// letters and the caret).
int DarkPixelsOfNameField(Display* x, unsigned long window)
{
    // Where MainWindow puts ENazwaPacjenta.
    XImage* image = XGetImage(x, window, 146, 108, 200, 24, AllPlanes, ZPixmap);
    if (image == nullptr) return -1;
    int dark = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int px = 0; px < image->width; ++px) {
            const unsigned long p = XGetPixel(image, px, y);
            if (((p >> 16) & 0xFF) < 110 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110) ++dark;
        }
    }
    XDestroyImage(image);
    return dark;
}

/// The window's answer to keys: a letter typed into its name field, then
/// taken back, each timed from the key until the field shows it.
class KeyProbe {
public:
    KeyProbe(const VirtualDisplay& display, unsigned long window) : display_(display), window_(window) {}

    /// Gives the name field the keyboard (after a training was in front).
    void FocusNameField() const
    {
        XWindowAttributes a{};
        XGetWindowAttributes(display_.X(), window_, &a);
        Window child = 0;
        int x = 0, y = 0;
        XTranslateCoordinates(display_.X(), window_, a.root, 0, 0, &x, &y, &child);
        Xdo("windowfocus --sync " + std::to_string(window_) + " mousemove --sync " + std::to_string(x + 246) + " " +
            std::to_string(y + 120) + " click 1");
    }
    /// One key; the milliseconds until the field showed it, or -1 when it
    /// did not within `limit`.
    double Press(std::chrono::milliseconds limit = std::chrono::seconds(5))
    {
        const int before = DarkPixelsOfNameField(display_.X(), window_);
        const bool typing = !typed_;
        const auto sent = std::chrono::steady_clock::now();
        Xdo(typing ? "key W" : "key BackSpace");
        while (std::chrono::steady_clock::now() - sent < limit) {
            const int now = DarkPixelsOfNameField(display_.X(), window_);
            // A letter adds a few dozen dark pixels; taking it back removes them.
            if (typing ? now >= before + 8 : now <= before - 8) {
                typed_ = typing;
                return SecondsSince(sent) * 1000;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }
    void Xdo(const std::string& args) const
    {
        std::string out;
        Shell("DISPLAY=" + display_.Name() + " xdotool " + args + " 2>/dev/null", out);
    }

private:
    const VirtualDisplay& display_;
    unsigned long window_;
    bool typed_ = false;
};

Figures HungServerWindow(Harness& h, PgServer& pg)
{
    Figures f{"hung server, window training"};
    std::string found;
    if (!pg.Error().empty()) {
        f.note = "skipped: " + pg.Error();
        return f;
    }
    if (!Shell("command -v Xvfb && command -v xdotool", found)) {
        f.note = "skipped: Xvfb or xdotool is not installed";
        return f;
    }
    const std::string store = pg.Schema("hung_window");
    // The patient, with a training stored by a scripted run.
    const std::string patient = "Ewa Okno";
    std::vector<Reported> reported;
    h.RunToEnd(h.Work() + "/window-first", patient, 1, reported, StoreOption(store));
    ++f.runs;
    VirtualDisplay display;
    if (display.X() == nullptr) {
        f.failedChecks.push_back("Xvfb did not start");
        return f;
    }
    const std::string data = h.Work() + "/window";
    const pid_t host = fork();
    if (host == 0) {
        const int log = ::open((h.Work() + "/window.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("SDL_VIDEODRIVER");
        setenv("APPDATA", (h.Work() + "/appdata").c_str(), 1);
        const std::string program = h.Opts().host;
        const std::string prog = h.Work() + "/prog";
        execl(program.c_str(), program.c_str(), "--windowed", "1280x800", "--program-dir", prog.c_str(), "--data",
              data.c_str(), "--store", store.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ++f.runs;
    std::string id;
    Shell("DISPLAY=" + display.Name() + " timeout 30 xdotool search --sync --onlyvisible --name '^Tarnilo' | head -n 1",
          id);
    const unsigned long window = std::strtoul(id.c_str(), nullptr, 10);
    KeyProbe probe(display, window);
    // The window answers a key within a frame's time; the quick form runs
    // beside other work (CI), where the scheduler alone can take longer, so
    // it asks for a second there: a window that waits on the server still
    // misses that by the whole hang.
    const double limitMs = h.Opts().quick ? 1000 : 100;
    int keys = 0, late = 0;
    double slowest = 0;
    auto answered = [&](double ms) {
        ++keys;
        slowest = std::max(slowest, ms < 0 ? 5000.0 : ms);
        if (ms < 0 || ms > limitMs) ++late;
    };
    // A training: the start button, then Esc (the end of training) and Esc
    // (its close), until `ended` holds.
    auto train = [&](const std::function<bool()>& ended) {
        XWindowAttributes a{};
        XGetWindowAttributes(display.X(), window, &a);
        Window child = 0;
        int x = 0, y = 0;
        XTranslateCoordinates(display.X(), window, a.root, 0, 0, &x, &y, &child);
        probe.Xdo("mousemove --sync " + std::to_string(x + 320) + " " + std::to_string(y + 551) + " click 1");
        // Without a window manager the keyboard goes to the training's
        // window once it is given it.
        for (int i = 0; i < 60 && !ended(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::string windows;
            Shell("DISPLAY=" + display.Name() + " xdotool search --onlyvisible --name '.*' 2>/dev/null", windows);
            std::istringstream list(windows);
            for (std::string w; std::getline(list, w);) {
                if (std::strtoul(w.c_str(), nullptr, 10) != window) probe.Xdo("windowfocus --sync " + w);
            }
            probe.Xdo("key Escape");
        }
        if (!ended()) f.failedChecks.push_back("a training in the window did not end");
    };
    auto journalLines = [&] {
        std::ifstream in(Journal(data));
        return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
    };
    auto windowRows = [&] {
        int n = 0;
        for (const Row& row : PgServer::Rows(store)) n += row.patient == patient ? 1 : 0;
        return n - 1;  // less the scripted run's
    };

    // Up: the window answers.
    if (window == 0) {
        f.failedChecks.push_back("the window did not appear");
    } else {
        probe.FocusNameField();
        double first = -1;
        for (int i = 0; i < 30 && first < 0; ++i) first = probe.Press();
        if (first < 0) f.failedChecks.push_back("the window never answered a key");
        // The server hangs; a training ends (its result journaled), and the
        // window asks the server for the patients: it answers keys all the
        // while, past the deadline, Esc leaving the wait on the way.
        pg.Hang();
        train([&] { return journalLines() >= 1; });
        probe.FocusNameField();
        const auto hungAt = std::chrono::steady_clock::now();
        const double hold = kDeadlineSeconds + (h.Opts().quick ? 1.5 : 8.0);
        bool left = false;
        while (SecondsSince(hungAt) < hold) {
            answered(probe.Press());
            if (!left && SecondsSince(hungAt) > 0.5) {
                probe.Xdo("key Escape");
                left = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // SIGCONT, and one more training: both results reach the server.
        pg.Resume();
        train([&] { return windowRows() >= 2 || journalLines() >= 2; });
        const auto resumedAt = std::chrono::steady_clock::now();
        while (windowRows() < 2 && SecondsSince(resumedAt) < 60) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        probe.FocusNameField();
        for (int i = 0; i < 3; ++i) answered(probe.Press());
    }
    // Closed as the desktop closes it (SIGTERM asks it to end).
    kill(host, SIGTERM);
    int status = 0;
    if (!WaitForExit(host, 10, status)) {
        f.failedChecks.push_back("the window did not close on SIGTERM");
        kill(host, SIGKILL);
        waitpid(host, &status, 0);
    }
    pg.Resume();  // whatever happened above

    // The window's two results by their place, the scripted one by its id.
    const std::vector<Row> rows = PgServer::Rows(store);
    Account(f, reported, rows);
    const int windowStored = windowRows();
    f.reported += 2;
    f.inStore += std::min(windowStored, 2);
    f.lost += std::max(0, 2 - windowStored);
    if (late > 0) {
        f.failedChecks.push_back(std::to_string(late) + " of " + std::to_string(keys) +
                                 " keys were answered after more than " + OneDecimal(limitMs) + " ms");
    }
    f.note = std::to_string(keys) + " keys answered while the server hung and after, the slowest " +
             (slowest >= 5000 ? std::string("not within 5 s") : "in " + OneDecimal(slowest) + " ms");
    return f;
}

int Usage()
{
    std::cerr << "usage: tarnilo-faults --host PROGRAM [--quick] [--seed N] [--keep]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--host" && i + 1 < argc) o.host = argv[++i];
        else if (a == "--quick") o.quick = true;
        else if (a == "--keep") o.keep = true;
        else if (a == "--seed" && i + 1 < argc) o.seed = static_cast<uint32_t>(std::stoul(argv[++i]));
        else return Usage();
    }
    if (o.host.empty()) return Usage();
    o.host = fs::absolute(o.host).string();
    rng.seed(o.seed);
    char folder[] = "/tmp/tarnilo-faults-XXXXXX";
    if (mkdtemp(folder) == nullptr) return 1;
    Harness h(o, folder);

    std::vector<Figures> all;
    for (const auto& scenario : {KillAtRandom, FullDisk, DamagedStore, ReplacedWhileRunning, SixTogether, LockedAtStart,
                                 PoisonFirst, TwoStoresSharing, HugeScript}) {
        all.push_back(scenario(h));
    }
    {
        PgServer pg(std::string(folder) + "/postgres.log");
        all.push_back(HungServerScripted(h, pg));
        all.push_back(HungServerWindow(h, pg));
    }
    std::printf("%-30s %5s %6s %9s %8s %9s %5s %9s %8s\n", "scenario", "runs", "kills", "reported", "stored",
                "in store", "lost", "misfiled", "doubles");
    bool ok = true;
    for (const Figures& f : all) {
        std::printf("%-30s %5d %6d %9d %8d %9d %5d %9d %8d\n", f.name.c_str(), f.runs, f.kills, f.reported,
                    f.reportedStored, f.inStore, f.lost, f.misfiled, f.doubles);
        if (f.notKept > 0) {
            std::printf("    %d result(s) the host said it could keep nowhere or the store refused\n", f.notKept);
        }
        if (!f.note.empty()) std::printf("    %s\n", f.note.c_str());
        for (const std::string& check : f.failedChecks) std::printf("    FAILED: %s\n", check.c_str());
        ok = ok && f.lost == 0 && f.misfiled == 0 && f.doubles == 0 && f.failedChecks.empty();
    }
    std::printf(
        "stored: reported with \"stored\": true; in store: of the reported, found in the store after the "
        "next start\n");
    std::error_code ec;
    if (o.keep) std::printf("the runs are in %s\n", folder);
    else fs::remove_all(folder, ec);
    std::printf(ok ? "faults: all results accounted for\n" : "faults: FAILED\n");
    return ok ? 0 : 1;
}
