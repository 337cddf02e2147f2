// The clinic's names for a report.
#include <stdexcept>

#include "report/ReportPdf.h"
#include "results/StoreLocation.h"

namespace host {

void AddClinicNames(ReportInput& input)
{
    const std::string path = ConfigFilePath();
    if (path.empty()) return;
    try {
        const ConfigSettings settings = ReadConfigFile(path);
        input.clinic = settings.clinic;
        input.therapist = settings.therapist;
    } catch (const std::invalid_argument&) {
        // A bad file is reported where the store is chosen; the report is made without the names.
    }
}

}  // namespace host
