// Report file names and places.
#include "report/ReportFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/TrainingPeriod.h"
#include "platform/Environment.h"
#include "platform/Files.h"

namespace host {

namespace {

// Finds the user's documents folder, makes file names from a patient and a day, and writes files
// whole. DocumentsFolder takes the folder that ConfiguredDocuments reads from user-dirs.dirs,
// which lies where ConfigHome says, and falls back to the home folder. FreePath only looks for an
// unused name and does not reserve it. WriteFileWhole replaces whatever is at its path, so a
// caller that must keep earlier files takes the path from FreePath first.
std::string ConfigHome()
{
    const auto xdg = platform::GetEnv("XDG_CONFIG_HOME");
    // A relative path is ignored, as the XDG base directory specification asks.
    if (xdg && !xdg->empty() && (*xdg)[0] == '/') return *xdg;
    const auto home = platform::GetEnv("HOME");
    return home && !home->empty() ? *home + "/.config" : std::string();
}

/// The folder user-dirs.dirs gives for XDG_DOCUMENTS_DIR: "$HOME/…" or an
/// absolute path in double quotes.
std::string ConfiguredDocuments(const std::string& home)
{
    const std::string config = ConfigHome();
    if (config.empty()) return {};
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(in, line)) {
        // The key ends with the opening quote, so an indented, commented or unquoted entry does
        // not match. The first line that matches decides the result.
        if (line.compare(0, key.size(), key) != 0) continue;
        const size_t end = line.find('"', key.size());
        if (end == std::string::npos) return {};
        std::string value = line.substr(key.size(), end - key.size());
        if (value.compare(0, 5, "$HOME") == 0) {
            if (home.empty()) return {};
            // With the home folder /home/a, "$HOME/Dokumenty" becomes /home/a/Dokumenty.
            value = home + value.substr(5);
        }
        // A folder that is the home folder itself means "no documents folder".
        if (value.empty() || value[0] != '/' || value == home || value == home + "/") return {};
        return value;
    }
    return {};
}

}  // namespace

std::string DocumentsFolder()
{
    const auto homeEnv = platform::GetEnv("HOME");
    const std::string home = homeEnv ? *homeEnv : std::string();
    const std::string documents = ConfiguredDocuments(home);
    if (!documents.empty()) {
        std::error_code ec;
        // The error code keeps a failure from throwing; the folder check below decides, and the
        // home folder is used when the folder could not be made.
        std::filesystem::create_directories(documents, ec);
        if (platform::FolderExists(documents)) return documents;
    }
    return home;
}

namespace {

/// "NAME DAY": the patient's name made safe for a file name.
std::string PatientAndDay(const std::string& patient, platform::TDateTime day)
{
    // No folder separators, control characters or a leading dot; at most
    // 80 bytes of the name, cut between UTF-8 characters.
    std::string name;
    for (char c : patient) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes above 0x7F pass unchanged, so Polish letters in UTF-8 stay whole.
        name += (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) ? '_' : c;
    }
    if (name.size() > 80) {
        // Byte 80 is the first to go. If it continues a character, the cut moves back to where
        // that character starts: a two-byte letter at 79 and 80 is dropped whole, leaving 79
        // bytes.
        size_t cut = 80;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    // Trimming follows the cut, which may leave a space at the end, and comes before the dot test,
    // since leading spaces would hide a dot. A name of spaces only becomes "pacjent".
    const size_t first = name.find_first_not_of(' ');
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (name.empty()) name = "pacjent";
    if (name[0] == '.') name[0] = '_';
    return name + " " + IsoDay(day);
}

}  // namespace

std::string ReportFileName(const std::string& patient, platform::TDateTime day)
{
    return "Raport " + PatientAndDay(patient, day) + ".pdf";
}

std::string SpreadsheetFileName(const std::string& patient, platform::TDateTime day)
{
    return "Wyniki " + PatientAndDay(patient, day) + ".xlsx";
}

std::string FreePath(const std::string& folder, const std::string& name)
{
    std::string path = platform::JoinPath(folder, name);
    // The last dot begins the extension, so dots in the patient's name stay in the stem: "Raport
    // J. K.pdf" is numbered as "Raport J. K (2).pdf".
    const size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    for (int n = 2; platform::FileExists(path) && n < 10000; ++n) {
        path = platform::JoinPath(folder, stem + " (" + std::to_string(n) + ")" + extension);
    }
    return path;
}

bool WriteFileWhole(const std::string& path, const std::string& bytes, std::string& error)
{
    const std::string temporary = path + ".part";
    if (!platform::WritePrivateFile(temporary, bytes)) {
        // The reason is taken before std::remove, which may change errno.
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    // On POSIX a rename within one folder replaces the target in a single step, so a reader finds
    // either the old file or the complete new one.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace host
