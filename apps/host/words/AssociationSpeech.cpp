// The association spoken by espeak-ng: the text on its standard input (so
// that it can never be read as an option), the WAVE read from its standard
// output, the program stopped when it takes too long or writes too much.
#include "words/AssociationSpeech.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Utf8.h"

extern char** environ;

namespace host {

namespace {

// The sample material's voice: Polish, a little slower than espeak-ng's
// default for patients. "-b 1": the text is UTF-8.
constexpr const char* kVoiceArguments[] = {"-v", "pl", "-s", "135", "-g", "4", "-b", "1", "--stdin", "--stdout"};
// Far above an association of seven words; it fits a pipe's buffer whole.
constexpr size_t kMaxTextBytes = 1000;
// Far above two minutes of espeak-ng's mono 16-bit 22050 Hz (5.3 MB).
constexpr size_t kMaxOutputBytes = size_t{16} << 20;
// Enough of the error output for its first line.
constexpr size_t kMaxErrorBytes = 512;
// The material's padding around what espeak-ng says.
constexpr int64_t kPadBeforeMs = 50;
constexpr int64_t kPadAfterMs = 150;

Refusal Failed(const std::string& english)
{
    return Refusal{"Nie udało się wypowiedzieć skojarzenia głosem syntezatora (espeak-ng).", english};
}

/// The text as espeak-ng is given it: valid UTF-8, control characters as
/// spaces, one line.
std::optional<std::string> SpeakableText(const std::string& text)
{
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        const size_t at = pos;
        const char32_t c = platform::DecodeUtf8(text, pos);
        if (c == platform::ReplacementCharacter && text.compare(at, pos - at, "\xEF\xBF\xBD") != 0) {
            return std::nullopt;
        }
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            out += ' ';
        } else {
            out.append(text, at, pos - at);
        }
    }
    out += '\n';
    return out;
}

/// The program's path: `program` itself when it is a path, else the first
/// executable file of that name on PATH.
std::optional<std::string> FindProgram(const std::string& program)
{
    const auto executable = [](const std::string& path) {
        struct stat st {};
        return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
    };
    if (program.find('/') != std::string::npos) {
        return executable(program) ? std::optional<std::string>(program) : std::nullopt;
    }
    const std::string path = platform::GetEnv("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    for (size_t from = 0; from <= path.size();) {
        size_t to = path.find(':', from);
        if (to == std::string::npos) {
            to = path.size();
        }
        const std::string folder = path.substr(from, to - from);
        if (!folder.empty()) {
            const std::string candidate = platform::JoinPath(folder, program);
            if (executable(candidate)) {
                return candidate;
            }
        }
        from = to + 1;
    }
    return std::nullopt;
}

/// An open file descriptor, closed with it.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    void Close()
    {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_;
};

// The program's time limit is real time, whatever clock the application runs on.
int64_t NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

/// Waits for the child's end for at most `limitMs`; its wait status, or
/// nothing when it is still running.
std::optional<int> WaitForChild(pid_t child, int64_t limitMs)
{
    const int64_t deadline = NowMs() + limitMs;
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) {
            if (pidfd >= 0) {
                close(pidfd);
            }
            return ended == child ? status : -1;
        }
        const int64_t left = deadline - NowMs();
        if (left <= 0) {
            break;
        }
        if (pidfd >= 0) {
            pollfd ready{pidfd, POLLIN, 0};
            poll(&ready, 1, static_cast<int>(left));
        } else {
            // A kernel without process descriptors: look again shortly.
            const timespec pause{0, 10 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }
    if (pidfd >= 0) {
        close(pidfd);
    }
    return std::nullopt;
}

/// The first line of what the program said on its error output.
std::string FirstLine(const std::string& said)
{
    const std::string line = said.substr(0, std::min<size_t>(said.find('\n'), 200));
    return platform::EscapeControls(platform::ValidUtf8(line));
}

uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void WriteU32(uint8_t* p, size_t value)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

/// A WAVE written to a pipe cannot have its sizes filled in afterwards:
/// espeak-ng leaves placeholders there. The last chunk, the data, is as long
/// as the stream was.
void SetStreamedSizes(std::vector<uint8_t>& wave)
{
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 || std::memcmp(wave.data() + 8, "WAVE", 4) != 0) {
        return;
    }
    WriteU32(wave.data() + 4, wave.size() - 8);
    for (size_t pos = 12; wave.size() - pos >= 8;) {
        const size_t body = wave.size() - pos - 8;
        if (std::memcmp(wave.data() + pos, "data", 4) == 0) {
            WriteU32(wave.data() + pos + 4, std::min<size_t>(ReadU32(wave.data() + pos + 4), body));
            return;
        }
        const size_t chunk = ReadU32(wave.data() + pos + 4);
        if (chunk >= body) {
            return;
        }
        pos += 8 + chunk + (chunk & 1u);
    }
}

/// What the program wrote, and how it ended.
struct Run {
    std::vector<uint8_t> output;
    std::string errors;
    bool tooMuch = false;  // it wrote more than kMaxOutputBytes and was stopped
    bool tooLong = false;  // it ran past the limit and was stopped
    int status = 0;        // its wait status otherwise
};

/// Reads the program's output and error output until both end, then waits
/// for its end; stops it at the time limit or when it writes too much.
Run Collect(pid_t child, int outFd, int errFd, int64_t limitMs)
{
    Run run;
    const int64_t deadline = NowMs() + limitMs;
    pollfd pipes[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    while ((pipes[0].fd >= 0 || pipes[1].fd >= 0) && !run.tooMuch) {
        const int64_t left = deadline - NowMs();
        if (left <= 0) {
            run.tooLong = true;
            break;
        }
        if (poll(pipes, 2, static_cast<int>(left)) < 0 && errno != EINTR) {
            break;
        }
        for (pollfd& p : pipes) {
            if (p.fd < 0 || p.revents == 0) {
                continue;
            }
            uint8_t buffer[65536];
            const ssize_t n = read(p.fd, buffer, sizeof buffer);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            if (n <= 0) {
                p.fd = -1;  // ended (poll passes over negative descriptors)
            } else if (&p == &pipes[0]) {
                run.output.insert(run.output.end(), buffer, buffer + n);
                run.tooMuch = run.output.size() > kMaxOutputBytes;
            } else {
                run.errors.append(reinterpret_cast<const char*>(buffer),
                                  std::min(static_cast<size_t>(n),
                                           kMaxErrorBytes - std::min(kMaxErrorBytes, run.errors.size())));
            }
        }
    }
    std::optional<int> status;
    if (!run.tooMuch && !run.tooLong) {
        status = WaitForChild(child, std::max<int64_t>(0, deadline - NowMs()));
        run.tooLong = !status;
    }
    if (!status) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    } else {
        run.status = *status;
    }
    return run;
}

}  // namespace

RecordingImport SpeakAssociationWith(const std::string& textUtf8, const std::string& program, int64_t timeLimitMs)
{
    if (textUtf8.size() > kMaxTextBytes) {
        return Refusal{"Tekst skojarzenia jest za długi, by go wypowiedzieć.",
                       "the association text is too long to speak (more than 1000 bytes)"};
    }
    const std::optional<std::string> text = SpeakableText(textUtf8);
    if (!text) {
        return Refusal{"Tekst skojarzenia zawiera nieprawidłowe znaki.", "the association text is not valid UTF-8"};
    }
    if (text->find_first_not_of(" \n") == std::string::npos) {
        return Refusal{"Brak tekstu skojarzenia do wypowiedzenia.", "there is no association text to speak"};
    }
    const std::optional<std::string> path = FindProgram(program);
    if (!path) {
        return Refusal{"Nie można wypowiedzieć skojarzenia: brak syntezatora mowy espeak-ng (pakiet espeak-ng).",
                       program + " is not installed (not found on PATH)"};
    }

    std::vector<std::string> arguments{*path};
    arguments.insert(arguments.end(), std::begin(kVoiceArguments), std::end(kVoiceArguments));
    std::vector<char*> argv;
    for (auto& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    int ends[3][2];
    for (int i = 0; i < 3; ++i) {
        if (pipe2(ends[i], O_CLOEXEC) != 0) {
            const std::string why = std::strerror(errno);
            for (int j = 0; j < i; ++j) {
                close(ends[j][0]);
                close(ends[j][1]);
            }
            return Failed("cannot make a pipe: " + why);
        }
    }
    Descriptor textIn(ends[0][0]), textOut(ends[0][1]);
    Descriptor waveIn(ends[1][0]), waveOut(ends[1][1]);
    Descriptor errorsIn(ends[2][0]), errorsOut(ends[2][1]);
    // The whole text fits the pipe's buffer: written now, it never blocks.
    if (write(textOut.Get(), text->data(), text->size()) != static_cast<ssize_t>(text->size())) {
        return Failed(std::string("cannot hand the text over: ") + std::strerror(errno));
    }
    textOut.Close();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, textIn.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, waveOut.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorsOut.Get(), STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return Failed("cannot start " + program + ": " + std::strerror(spawned));
    }
    textIn.Close();
    waveOut.Close();
    errorsOut.Close();

    Run run = Collect(child, waveIn.Get(), errorsIn.Get(), timeLimitMs);
    if (run.tooLong) {
        return Refusal{"Nie udało się wypowiedzieć skojarzenia: syntezator mowy (espeak-ng) nie skończył na czas.",
                       program + " did not finish within " + std::to_string(timeLimitMs / 1000) + " s"};
    }
    if (run.tooMuch) {
        return Failed(program + " wrote more than 16 MB");
    }
    if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
        const std::string said = FirstLine(run.errors);
        const std::string how = WIFEXITED(run.status) ? "exit status " + std::to_string(WEXITSTATUS(run.status))
                                                      : "signal " + std::to_string(WTERMSIG(run.status));
        return Failed(program + " failed (" + how + ")" + (said.empty() ? "" : ": " + said));
    }
    if (run.output.empty()) {
        return Failed(program + " made no recording");
    }
    SetStreamedSizes(run.output);
    auto decoded = DecodeRecording(run.output.data(), run.output.size());
    if (auto* refusal = std::get_if<Refusal>(&decoded)) {
        return Failed(program + " made an unusable recording: " + refusal->english);
    }
    auto& sound = std::get<DecodedRecording>(decoded);
    const auto rate = static_cast<size_t>(sound.sampleRate);
    sound.samples.insert(sound.samples.begin(), rate * kPadBeforeMs / 1000, int16_t{0});
    sound.samples.insert(sound.samples.end(), rate * kPadAfterMs / 1000, int16_t{0});
    return RecordingFromSamples(sound.samples, sound.sampleRate);
}

RecordingImport SpeakAssociation(const std::string& textUtf8)
{
    return SpeakAssociationWith(textUtf8, "espeak-ng", kSpeechTimeLimitMs);
}

}  // namespace host
