// The training log: folders, old-file removal and the appending of lines.
#include "log/Log.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Cp1250.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Formatting.h"
#include "toolkit/Application.h"

namespace {

// The variable is read into a buffer of this many characters.
constexpr size_t AppDataBufferSize = 1000;

std::string LogRoot(const std::string& base)
{
    return platform::JoinPath(base, "Log");
}

// Every occurrence of `from`, left to right, without rescanning what was put in.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

}  // namespace

std::string Log::BaseFolder() const
{
    std::string appData = platform::GetEnv("APPDATA").value_or("");
    appData = appData.substr(0, std::min(appData.find('\0'), AppDataBufferSize));
    if (appData.empty()) return app_.ExeFolder();
    return platform::JoinPath(platform::JoinPath(appData, "Velmor"), "Tarnilo");
}

std::string Log::ModuleFolder(std::string_view moduleName) const
{
    return platform::JoinPath(LogRoot(BaseFolder()), moduleName);
}

std::string Log::DayFile(std::string_view moduleName) const
{
    const std::string date = platform::DateToStr(app_.Clock().Date(), app_.Formats());
    return platform::JoinPath(ModuleFolder(moduleName), ReplaceAll(date, "/", "-") + ".log");
}

void Log::SetUp(std::string_view moduleName) const
{
    const std::string root = LogRoot(BaseFolder());
    if (!platform::FolderExists(root)) platform::CreateFolder(root);
    const std::string folder = platform::JoinPath(root, moduleName);
    if (!platform::FolderExists(folder)) platform::CreateFolder(folder);
}

void Log::RemoveOld(std::string_view moduleName) const
{
    const std::string folder = ModuleFolder(moduleName);
    // Only our own files in our own folder: nothing through a link in place
    // of the log folders, and only regular files (never links) in them.
    if (platform::IsSymbolicLink(LogRoot(BaseFolder())) || platform::IsSymbolicLink(folder)) return;
    const platform::TDateTime today = app_.Clock().Date();
    for (const platform::FoundFile& file : platform::FindFiles(folder, "*.log")) {
        if (today - file.lastWrite > KeepDays) platform::DeleteFile(platform::JoinPath(folder, file.name));
    }
}

std::string Log::Transform(std::string_view text, std::string_view moduleName)
{
    std::string out = ReplaceAll(text, "; ", ";");
    const std::string id = platform::LowerCaseCp1250(moduleName.size() > 4 ? moduleName.substr(4) : "");
    if (id.empty()) return out;
    const std::string lower = platform::LowerCaseCp1250(out);
    std::string kept;
    size_t pos = 0;
    while (true) {
        const size_t hit = lower.find(id, pos);
        if (hit == std::string::npos) break;
        kept.append(out, pos, hit - pos);
        pos = hit + id.size();
    }
    kept.append(out, pos);
    return kept;
}

void Log::Write(std::string_view text, std::string_view moduleName) const
{
    const std::string folder = ModuleFolder(moduleName);
    if (!platform::FolderExists(folder)) return;
    const std::string stamp = platform::TimeToStr(app_.Clock().Time(), app_.Formats());
    // Line feeds inside the text stay single bytes, so only the line's own
    // end is CR LF. A file that cannot be opened (locked, no rights, a
    // symbolic link in its place) loses the line.
    platform::AppendLine(DayFile(moduleName), stamp + " > " + Transform(text, moduleName));
}
