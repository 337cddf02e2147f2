// Writing CSV.
#include "CsvExport.h"

namespace host {

// Quotes inside a quoted field are doubled: a"b becomes "a""b". Text without special characters
// comes back unchanged.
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

std::string TrainingsCsv(const std::vector<StoredTraining>& trainings)
{
    const auto& names = ResultFieldNames();
    std::string out;
    // Header and rows walk the same names list, which keeps the columns aligned. The comma goes
    // before each field but the first, so no line ends in one.
    for (size_t i = 0; i < names.size(); ++i) {
        out += (i ? "," : "") + names[i];
    }
    out += "\r\n";
    for (const StoredTraining& t : trainings) {
        for (size_t i = 0; i < names.size(); ++i) {
            out += (i ? "," : "") + CsvField(FieldText(t.record, names[i]));
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace host
