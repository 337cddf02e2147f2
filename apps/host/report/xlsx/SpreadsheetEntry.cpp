// The spreadsheet library's entry point: the one symbol it exports.
#include <exception>
#include <memory>

#include "report/SpreadsheetLibrary.h"
#include "report/xlsx/XlsxTrainingsWorkbook.h"

extern "C" __attribute__((visibility("default"))) host::TrainingsWorkbook* tarnilo_spreadsheet_1(
    const std::string* path, std::string* error)
{
    // Nothing may escape into the host as an exception across dlopen's
    // boundary; a failure is a reason in `error`.
    try {
        auto book = std::make_unique<host::XlsxTrainingsWorkbook>(*path);
        if (book->Failed()) {
            *error = book->Error();
            return nullptr;
        }
        return book.release();
    } catch (const std::exception& e) {
        *error = e.what();
    } catch (...) {
        *error = "unknown error";
    }
    return nullptr;
}
