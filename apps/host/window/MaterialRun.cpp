// The module pointed at a material.
#include "window/MaterialRun.h"

#include "platform/Files.h"
#include "toolkit/Application.h"

namespace host {

namespace {

constexpr const char* kArchiveName = "kel_Brevanto.dat";

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string StandardArchive(const std::string& programPath)
{
    return platform::JoinPath(FolderOf(programPath), kArchiveName);
}

void PointModuleAtMaterial(tk::Application& app, const std::string& programPath, const std::string& folder)
{
    if (folder.empty()) {
        app.SetExeName(programPath);
        return;
    }
    // The program's own name in the material's folder: the module looks
    // beside it for the archive.
    app.SetExeName(platform::JoinPath(folder, NameOf(programPath)));
}

void NoteMaterial(TrainingRecord& /*record*/, MaterialChoice /*material*/)
{
    // The record has no field for it yet.
}

}  // namespace host
