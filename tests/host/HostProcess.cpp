// Running the host program.
#include "HostProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "material/RawArchive.h"

namespace hosttest {

// Starts programs through the shell and gathers what they leave behind. RunHost hands the built
// program to RunProgram, which reads standard output through a pipe, parses it line by line and
// collects standard error by way of a temporary file. `args` and `env` go into the command line as
// they are, so callers must pass paths in them through Quote.
std::string HostProgram()
{
    return std::string(TARNILO_BINARY_DIR) + "/bin/tarnilo-host";
}

std::string CopyProgramWithout(const std::string& folder, const std::string& left)
{
    const std::filesystem::path bin = std::filesystem::path(HostProgram()).parent_path();
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(bin)) {
        const std::string name = entry.path().filename().string();
        if (name == "tarnilo-host" || (entry.path().extension() == ".so" && name != left)) {
            // Throws if the file is already in the folder, so each copy needs a fresh one.
            std::filesystem::copy(entry.path(), std::filesystem::path(folder) / name);
        }
    }
    return (std::filesystem::path(folder) / "tarnilo-host").string();
}

std::string ModuleLibraryPath()
{
    return std::string(TARNILO_BINARY_DIR) + "/bin/kel_Brevanto.so";
}

std::string Output(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    // A command that cannot be started gives the same empty text as one that writes nothing, and
    // the exit status is not reported.
    if (pipe == nullptr) return out;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    pclose(pipe);
    return out;
}

std::string Quote(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        // A single quote cannot stand inside single quotes, so the text is closed, an escaped
        // quote added and the text reopened: it's becomes 'it'\''s'.
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

std::vector<host::JsonValue> HostRun::Of(const std::string& kind) const
{
    std::vector<host::JsonValue> out;
    for (const auto& e : events) {
        const host::JsonValue* k = e.Find("event");
        if (k != nullptr && k->text == kind) out.push_back(e);
    }
    return out;
}

HostRun RunHost(const std::string& args, const std::string& env)
{
    return RunProgram(HostProgram(), args, env);
}

HostRun RunProgram(const std::string& program, const std::string& args, const std::string& env)
{
    HostRun run;
    // The system's temporary folder (TMPDIR or its default).
    std::string errTemplate = (std::filesystem::temp_directory_path() / "host-test-stderr-XXXXXX").string();
    const int fd = mkstemp(errTemplate.data());
    // mkstemp is used for a unique file name; the shell opens the file again by that name, so this
    // descriptor is not needed.
    if (fd >= 0) close(fd);
    const char* errPath = errTemplate.c_str();
    const std::string command = "env " + env + " " + Quote(program) + " " + args + " 2>" + Quote(errPath);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string out;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    const int raw = pclose(pipe);
    // -1 stands for a command that did not exit normally.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        run.lines.push_back(line);
        // A line that is not JSON still adds an entry, so events[i] belongs to lines[i].
        run.events.push_back(host::ParseJson(line).value_or(host::JsonValue{}));
    }
    std::ifstream err(errPath);
    std::stringstream ss;
    ss << err.rdbuf();
    run.errors = ss.str();
    std::remove(errPath);
    return run;
}

void WriteArchive(const std::string& folder, const std::string& definition, const std::vector<std::string>& sounds)
{
    archivetest::RawArchive archive;
    archive.Add("kel_Brevanto.txt", definition);
    for (const std::string& name : sounds) {
        archive.Add(name, archivetest::Wave(800));
    }
    archive.Write(folder + "/kel_Brevanto.dat");
}

}  // namespace hosttest
