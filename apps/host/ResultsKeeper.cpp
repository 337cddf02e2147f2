// Writing results, and keeping those the store cannot take yet.
#include "ResultsKeeper.h"

#include <fstream>

namespace host {

bool ResultsKeeper::Submit(const TrainingRecord& record, std::optional<int64_t> patientId,
                           const std::string& moduleId)
{
    pending_.push_back({record, patientId, moduleId});
    return Retry();
}

bool ResultsKeeper::Retry()
{
    while (!pending_.empty()) {
        const Waiting& w = pending_.front();
        if (!store_.AddTraining(w.record, w.patientId, w.moduleId)) {
            return false;
        }
        pending_.pop_front();
    }
    return true;
}

bool ResultsKeeper::SaveRest(const std::string& path) const
{
    if (pending_.empty()) {
        return true;
    }
    std::ofstream out(path, std::ios::app);
    WriteRest(out);
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace host

namespace host {

void ResultsKeeper::WriteRest(std::ostream& out) const
{
    for (const Waiting& w : pending_) {
        out << w.record.ToJson() << '\n';
    }
}

}  // namespace host
