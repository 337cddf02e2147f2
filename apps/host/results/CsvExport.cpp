// Writing CSV.
#include "results/CsvExport.h"

#include <charconv>

#include "common/TrainingPeriod.h"
#include "platform/DateTime.h"

namespace host {

namespace {

/// A duration in days as seconds with one decimal, whatever the locale.
std::string Seconds(double days)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, days * platform::SecondsPerDay, std::chars_format::fixed, 1);
    return std::string(buf, end.ptr);
}

std::string Cell(const TrainingRecord& r, const std::string& name)
{
    if (name == "StartTime") return IsoDateTime(r.StartTime);
    if (name == "CzasPracy") return Seconds(r.CzasPracy);
    if (name == "PauseTime") return Seconds(r.PauseTime);
    // Without an answered task the record's levels are placeholders.
    if ((name == "LevelStart" || name == "LevelStop") && r.Total == 0) return "";
    if (name == "Script" || name == "Props") return CsvTextField(FieldText(r, name));
    return CsvField(FieldText(r, name));
}

}  // namespace

std::string CsvField(const std::string& text)
{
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
        return CsvField("'" + text);
    }
    return CsvField(text);
}

namespace {

/// The record's fields in their order, the long control-state text last.
const std::vector<std::string>& CsvFieldNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const std::string& name : ResultFieldNames()) {
            if (name != "Props") out.push_back(name);
        }
        out.push_back("Props");
        return out;
    }();
    return names;
}

}  // namespace

std::string CsvHeader()
{
    std::string out = "Patient";
    for (const std::string& name : CsvFieldNames()) {
        out += "," + name;
    }
    return out + "\r\n";
}

std::string CsvRow(const PatientTraining& t)
{
    std::string out = CsvTextField(t.patient);
    for (const std::string& name : CsvFieldNames()) {
        out += "," + Cell(t.record, name);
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
