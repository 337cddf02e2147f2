// Keeps every training result until the store has taken it. A result the
// store cannot take goes at once to the pending journal on disk (and only
// when even that cannot be written, into memory, said so); while results
// wait, a new one goes to the journal first. The journal is offered to the
// store at every start, and with memory at each new result and on a retry.
// Storing is idempotent, so a result that reached the store just before a
// crash is not stored twice when the journal is imported.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PendingJournal.h"
#include "PendingResult.h"
#include "ResultsStore.h"

namespace host {

/// Where a submitted result went.
enum class KeptIn { Store, Journal, Memory };

class ResultsKeeper {
public:
    ResultsKeeper(ResultsStore& store, PendingJournal& journal) : store_(store), journal_(journal) {}

    /// Stores the result, or keeps it where it is safest.
    KeptIn Submit(const PendingResult& result);
    /// Offers what waits (journal first, then memory) to the store. True
    /// when nothing is left waiting.
    bool Retry();
    /// Results (with a record) still waiting, in the journal and in memory.
    size_t Pending() const;
    /// Of those, the ones only in memory (lost if the program ends).
    size_t InMemory() const;
    /// Everything waiting, patient-only entries included, oldest first.
    std::vector<PendingResult> Waiting() const;
    /// The identity of a patient known only from what waits (added while
    /// the store could not be written), by name.
    std::optional<PatientIdentity> WaitingPatient(const std::string& name) const;
    /// The settings text of the patient's newest result: a waiting one,
    /// else the store's last.
    std::optional<std::string> LastSettings(const PatientIdentity& patient, std::optional<int64_t> storedId);
    const PendingJournal& Journal() const { return journal_; }
    /// Why the last result was not stored.
    const std::string& LastError() const { return error_; }
    /// The results still only in memory as journal lines, for the last
    /// place they can go.
    void WriteRest(std::ostream& out) const;

private:
    ResultsStore& store_;
    PendingJournal& journal_;
    std::vector<PendingResult> journaled_;  // the journal as last read or written
    std::deque<PendingResult> memory_;
    std::string error_;
};

}  // namespace host
