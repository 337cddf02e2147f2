// Writing CSV.
#include "results/CsvExport.h"

#include <charconv>
#include <cmath>

#include "common/TrainingPeriod.h"
#include "platform/DateTime.h"

namespace host {

namespace {

/// A duration in days as seconds with one decimal, whatever the locale.
std::string Seconds(double days)
{
    char buf[64];
    // The charconv call ignores the locale, so the decimal sign is a point everywhere. A duration
    // of 0.001 days becomes "86.4", and a whole second keeps its decimal, as in "5.0".
    const auto end = std::to_chars(buf, buf + sizeof buf, days * platform::SecondsPerDay, std::chars_format::fixed, 1);
    return std::string(buf, end.ptr);
}

/// At most two decimals, as the window shows a score, without the
/// single-precision noise (41.666664 is 41.67).
std::string Hundredths(float value)
{
    char buf[64];
    // Rounding is done in double; with no precision given, to_chars writes the shortest text that
    // reads back the same, so 50 stays "50". Adding 0.0 turns a negative zero into plain zero,
    // which would otherwise print as "-0".
    const auto end = std::to_chars(buf, buf + sizeof buf, std::round(double(value) * 100) / 100 + 0.0);
    return std::string(buf, end.ptr);
}

// The field's form must agree with the type its member pointer holds: std::get throws
// std::bad_variant_access when they differ.
std::string Cell(const TrainingRecord& r, const ResultField& field)
{
    switch (field.csv) {
    case CsvForm::DateTime: return IsoDateTime(r.*std::get<double TrainingRecord::*>(field.member));
    case CsvForm::Seconds: return Seconds(r.*std::get<double TrainingRecord::*>(field.member));
    case CsvForm::Hundredths: return Hundredths(r.*std::get<float TrainingRecord::*>(field.member));
    // Without an answered task the record's levels are placeholders.
    case CsvForm::Level: return r.Total == 0 ? "" : CsvField(FieldText(r, field));
    case CsvForm::Text: return CsvTextField(FieldText(r, field));
    case CsvForm::Number: break;
    }
    return CsvField(FieldText(r, field));
}

}  // namespace

std::string CsvField(const std::string& text)
{
    // Text with none of these characters goes out unquoted. Otherwise it is wrapped in quotes and
    // each inner quote is doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

std::string CsvTextField(const std::string& text)
{
    if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) {
        // The apostrophe goes in before quoting, so it ends up inside the quotes: =1,2 becomes
        // "'=1,2".
        return CsvField("'" + text);
    }
    return CsvField(text);
}

namespace {

/// The record's fields in their order, the long control-state text last.
const std::vector<const ResultField*>& CsvColumns()
{
    // Built on first use and then shared by the header and the rows, which keeps their columns
    // aligned. It holds pointers into ResultFields(), whose elements must therefore outlive it.
    static const std::vector<const ResultField*> columns = [] {
        std::vector<const ResultField*> out;
        const ResultField* props = nullptr;
        for (const ResultField& field : ResultFields()) {
            if (field.member == ResultField::Member(&TrainingRecord::Props)) {
                props = &field;
            } else {
                out.push_back(&field);
            }
        }
        // The field table must contain Props; without it a null pointer would end the list and be
        // dereferenced by the callers.
        out.push_back(props);
        return out;
    }();
    return columns;
}

}  // namespace

std::string CsvHeader()
{
    // The patient's name is no field of the record, so its column is written by hand here and must
    // stay first, as in CsvRow.
    std::string out = "Patient";
    for (const ResultField* field : CsvColumns()) {
        out += std::string(",") + field->CsvColumn();
    }
    return out + "\r\n";
}

std::string CsvRow(const PatientTraining& t)
{
    std::string out = CsvTextField(t.patient);
    for (const ResultField* field : CsvColumns()) {
        out += "," + Cell(t.record, *field);
    }
    return out + "\r\n";
}

std::string TrainingsCsv(const std::vector<PatientTraining>& trainings)
{
    std::string out = CsvHeader();
    for (const PatientTraining& t : trainings) out += CsvRow(t);
    return out;
}

}  // namespace host
