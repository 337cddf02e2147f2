// Keeps every training result until the store has taken it: a record that
// cannot be written stays in memory and is written with the next one, on a
// retry, or when the host closes, so that no result is lost silently.
#pragma once

#include <deque>
#include <ostream>
#include <optional>
#include <string>

#include "ResultsStore.h"
#include "TrainingRecord.h"

namespace host {

class ResultsKeeper {
public:
    explicit ResultsKeeper(ResultsStore& store) : store_(store) {}

    /// Queues the record and writes everything queued, oldest first. True
    /// when nothing is left waiting; false with the store's error otherwise.
    bool Submit(const TrainingRecord& record, std::optional<int64_t> patientId, const std::string& moduleId);
    /// Writes what is waiting. True when nothing is left.
    bool Retry();
    size_t Pending() const { return pending_.size(); }
    const std::string& LastError() const { return store_.LastError(); }
    /// Writes the records still waiting as JSON lines to a file (the last
    /// resort when the host closes); true when they are all in it.
    bool SaveRest(const std::string& path) const;
    /// Writes the records still waiting as JSON lines to a stream.
    void WriteRest(std::ostream& out) const;

private:
    struct Waiting {
        TrainingRecord record;
        std::optional<int64_t> patientId;
        std::string moduleId;
    };
    ResultsStore& store_;
    std::deque<Waiting> pending_;
};

}  // namespace host
