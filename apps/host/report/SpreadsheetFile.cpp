// Spreadsheet files.
#include "report/SpreadsheetFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/Files.h"
#include "report/ReportFiles.h"
#include "report/SpreadsheetLibrary.h"

namespace host {

// Writes a spreadsheet beside its target and renames it into place. WriteSpreadsheetWhole lets the
// caller's fill function add the rows while the workbook is open; SaveSpreadsheetInDocuments calls
// it with rows already in memory and a free path in the documents folder. The rename happens only
// after Close has succeeded, so a failure leaves whatever was at the path untouched, removes the
// temporary file and puts the reason in error.
bool WriteSpreadsheetWhole(const std::string& path, std::string& error,
                           const std::function<void(TrainingsWorkbook&)>& fill)
{
    // The library opens the file itself: made private first, it keeps its
    // mode when the library writes into it.
    const std::string temporary = path + ".part";
    if (!platform::WritePrivateFile(temporary, "")) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    bool written = false;
    // The workbook lives only inside this block, so it is destroyed before the file is renamed or
    // removed.
    if (std::unique_ptr<TrainingsWorkbook> book = StartTrainingsWorkbook(temporary, error)) {
        fill(*book);
        written = book->Close(error);
    }
    if (!written) {
        // At this point error carries the reason from starting or closing the workbook, so it is
        // extended with the path, not replaced.
        error = "cannot write " + path + ": " + error;
    } else if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        written = false;
    }
    if (!written) std::remove(temporary.c_str());
    return written;
}

SavedSpreadsheet SaveSpreadsheetInDocuments(const std::string& patient, const std::string& moduleId,
                                            const std::vector<HistoryRow>& rows, platform::TDateTime now)
{
    SavedSpreadsheet result;
    const std::string folder = DocumentsFolder();
    if (folder.empty()) {
        result.error = "no documents folder and no home folder (HOME is not set)";
        return result;
    }
    // The path stays set even when saving fails, so callers must go by saved.
    result.path = FreePath(folder, SpreadsheetFileName(patient, now));
    result.saved = WriteSpreadsheetWhole(result.path, result.error, [&](TrainingsWorkbook& book) {
        for (const HistoryRow& row : rows) book.Add(patient, moduleId, row.record);
    });
    return result;
}

}  // namespace host
