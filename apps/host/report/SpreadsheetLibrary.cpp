// Opening the spreadsheet library when a spreadsheet is written.
#include "report/SpreadsheetLibrary.h"

#include <mutex>

#include "common/ProgramLibrary.h"

namespace host {

namespace {

struct Opened {
    SpreadsheetEntryFn start = nullptr;
    std::string error;
};

Opened Open()
{
    Opened opened;
    opened.start = reinterpret_cast<SpreadsheetEntryFn>(
        ProgramLibraryEntry(kSpreadsheetLibraryFile, "the spreadsheet library", kSpreadsheetEntryPoint, opened.error));
    return opened;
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
