// The report library's entry point: the one symbol it exports.
#include "report/ReportLibrary.h"

extern "C" __attribute__((visibility("default"))) bool tarnilo_report_pdf_1(const host::ReportInput* input,
                                                                            std::string* pdf, std::string* error)
{
    // Nothing may escape into the host as an exception across dlopen's
    // boundary; a failure is a reason in `error`.
    try {
        auto made = host::MakeReportPdf(*input, *error);
        if (!made) return false;
        *pdf = std::move(*made);
        return true;
    } catch (const std::exception& e) {
        *error = e.what();
    } catch (...) {
        *error = "unknown error";
    }
    return false;
}
