// The trainings table's statements, from the results record's fields.
#include "results/TrainingColumns.h"

namespace host {

namespace {

// Builds the column lists and the insert from ResultFields(), so that reading and writing share
// one column order.
std::string FieldColumns()
{
    std::string out;
    for (const ResultField& field : ResultFields()) out += std::string(field.SqlColumn()) + ", ";
    return out;
}

}  // namespace

std::string TrainingColumns()
{
    return "id, patient_id, module_id, " + FieldColumns() + "result_id";
}

std::string PageColumns()
{
    std::string columns = TrainingColumns();
    // An empty text under the same name keeps every later column in its place for readers by
    // index.
    const std::string props = ", Props,";
    columns.replace(columns.find(props), props.size(), ", '' AS Props,");
    return columns;
}

std::string TrainingInsert(char marker)
{
    // The three extra are patient, module and result id: two fields with '$' give $1 to $5.
    const int count = static_cast<int>(ResultFields().size()) + 3;
    std::string values;
    for (int i = 1; i <= count; ++i) values += (i > 1 ? ", " : "") + std::string(1, marker) + std::to_string(i);
    return "INSERT INTO trainings(patient_id, module_id, " + FieldColumns() + "result_id) VALUES (" + values + ")";
}

}  // namespace host
