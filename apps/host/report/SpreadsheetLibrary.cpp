// Opening the spreadsheet library when a spreadsheet is written.
#include "report/SpreadsheetLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "platform/Environment.h"

namespace host {

namespace {

struct Opened {
    SpreadsheetEntryFn start = nullptr;
    std::string error;
};

Opened Open()
{
    const std::string path = platform::FolderOf(platform::ExecutablePath()) + "/" + kSpreadsheetLibraryFile;
    // Kept loaded for good: a workbook's code lives in it, and a second
    // export finds it open already.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* why = dlerror();
        return {nullptr, "the spreadsheet library could not be loaded (" + std::string(why != nullptr ? why : path) +
                             "); the program's installation is incomplete"};
    }
    const auto start = reinterpret_cast<SpreadsheetEntryFn>(dlsym(library, kSpreadsheetEntryPoint));
    if (start == nullptr) {
        return {nullptr, "the spreadsheet library " + path + " is of another version of the program (it has no " +
                             kSpreadsheetEntryPoint + ")"};
    }
    return {start, {}};
}

}  // namespace

std::unique_ptr<TrainingsWorkbook> StartTrainingsWorkbook(const std::string& path, std::string& error)
{
    // Opened once, by whichever thread asks first.
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = Open(); });
    if (opened.start == nullptr) {
        error = opened.error;
        return nullptr;
    }
    return std::unique_ptr<TrainingsWorkbook>(opened.start(&path, &error));
}

}  // namespace host
