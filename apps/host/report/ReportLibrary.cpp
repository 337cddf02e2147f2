// Opening the report library when a report is made.
#include "report/ReportLibrary.h"

#include <dlfcn.h>

#include "platform/Environment.h"

namespace host {

std::string ReportLibraryPath()
{
    return platform::FolderOf(platform::ExecutablePath()) + "/" + kReportLibraryFile;
}

std::optional<std::string> ReportPdf(const ReportInput& input, std::string& error)
{
    const std::string path = ReportLibraryPath();
    // Kept loaded once opened: cairo and Pango do not expect to be unloaded,
    // and a second report finds it open already.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* why = dlerror();
        error = "the report library could not be loaded (" + std::string(why != nullptr ? why : path) +
                "); the program's installation is incomplete";
        return std::nullopt;
    }
    const auto make = reinterpret_cast<ReportEntryFn>(dlsym(library, kReportEntryPoint));
    if (make == nullptr) {
        error = "the report library " + path + " is of another version of the program (it has no " + kReportEntryPoint +
                ")";
        dlclose(library);
        return std::nullopt;
    }
    std::string pdf;
    const bool made = make(&input, &pdf, &error);
    dlclose(library);
    if (!made) return std::nullopt;
    return pdf;
}

}  // namespace host
