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
    const auto end = std::to_chars(buf, buf + sizeof buf, days * platform::SecondsPerDay, std::chars_format::fixed, 1);
    return std::string(buf, end.ptr);
}

/// The score with at most two decimals, as the window shows it, without the
/// single-precision noise (41.666664 is 41.67).
std::string Score(float score)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, std::round(double(score) * 100) / 100 + 0.0);
    return std::string(buf, end.ptr);
}

std::string Cell(const TrainingRecord& r, const std::string& name)
{
    if (name == "StartTime") return IsoDateTime(r.StartTime);
    if (name == "CzasPracy") return Seconds(r.CzasPracy);
    if (name == "PauseTime") return Seconds(r.PauseTime);
    if (name == "Score") return Score(r.Score);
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

std::string TrainingsCsv(const std::vector<PatientTraining>& trainings)
{
    // The record's fields in their order, the long control-state text last.
    std::vector<std::string> names;
    for (const std::string& name : ResultFieldNames()) {
        if (name != "Props") names.push_back(name);
    }
    names.push_back("Props");

    std::string out = "Patient";
    for (const std::string& name : names) {
        out += "," + name;
    }
    out += "\r\n";
    for (const PatientTraining& t : trainings) {
        out += CsvTextField(t.patient);
        for (const std::string& name : names) {
            out += "," + Cell(t.record, name);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace host
