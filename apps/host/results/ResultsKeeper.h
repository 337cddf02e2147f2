// Keeps every training result until the store has taken it. A result the
// store cannot take goes at once to the pending journal on disk (and only
// when even that cannot be written, into memory, said so); while results
// wait, a new one goes to the journal first. The journal is offered to the
// store at every start, and with memory at each new result and on a retry.
// Storing is idempotent, so a result that reached the store just before a
// crash is not stored twice when the journal is imported.
//
// With a server's store (a sender given), a result goes to the journal first
// and the keeper returns at once: the sender's thread takes it to the server,
// so that a training never waits on the network. Only what the journal could
// not take stays in memory, and goes into the journal on a retry.
//
// Every entry names the store it is meant for (StoreIdentity); the keeper
// offers only its own store's entries and leaves the others for theirs. An
// entry the store refuses for good is moved to the refused results' file
// and the rest goes on.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "results/PendingJournal.h"
#include "results/PendingResult.h"
#include "results/RefusedResults.h"
#include "results/ResultsSender.h"
#include "results/ResultsStore.h"
#include "results/StoreIdentity.h"

namespace host {

/// Where a submitted result went. With a sender, Journal is the way to the
/// server: the result is on its way, not stuck. Refused: the store will
/// never take it; it is in the refused results' file.
enum class KeptIn { Store, Journal, Memory, Refused };

class ResultsKeeper {
public:
    /// Without a sender, results are written into `store` as they come.
    /// `identity` is the store's, as journal entries name it (the sender's too).
    ResultsKeeper(ResultsStore& store, PendingJournal& journal, StoreIdentity& identity,
                  ResultsSender* sender = nullptr)
        : store_(store), journal_(journal), identity_(identity), sender_(sender), refused_(journal.Path())
    {}

    /// Stores the result, or keeps it where it is safest. With a sender:
    /// journals it and wakes the sender, never waiting for the store.
    KeptIn Submit(const PendingResult& result);
    /// Offers what waits (journal first, then memory) to the store. True
    /// when nothing is left waiting. With a sender: puts what waits in
    /// memory into the journal and wakes the sender.
    bool Retry();
    /// The sender that takes results to a server; null when the keeper
    /// writes them itself.
    ResultsSender* Sender() const { return sender_; }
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
    /// The settings text of the patient's newest waiting result, if any
    /// (what comes before the store's last).
    std::optional<std::string> WaitingSettings(const PatientIdentity& patient) const;
    const PendingJournal& Journal() const { return journal_; }
    /// What waits in the journal for other stores, by store.
    std::vector<WaitingElsewhere> Elsewhere() const;
    /// The entries in the refused results' file.
    size_t Refused() const;
    const RefusedResults& RefusedFile() const { return refused_; }
    /// The entries this keeper moved there since the last call (without a
    /// sender), oldest first.
    std::vector<RefusedEntry> TakeRefused();
    /// Why the last result was not stored.
    std::string LastError() const;
    /// The results still only in memory as journal lines, for the last
    /// place they can go.
    void WriteRest(std::ostream& out) const;

private:
    /// With a sender: what waits in memory into the journal, in order.
    void JournalMemory();
    /// What waits in the journal: as the sender last saw it, or as read or
    /// written here.
    std::vector<PendingResult> Journaled() const;
    /// The result naming the store it is for, as the store was last opened.
    PendingResult Stamped(const PendingResult& result);
    /// Moves refused entries to their file; false when it cannot be written.
    bool SetAside(const std::vector<RefusedEntry>& refused);

    ResultsStore& store_;
    PendingJournal& journal_;
    StoreIdentity& identity_;
    ResultsSender* sender_;
    RefusedResults refused_;
    std::vector<WaitingElsewhere> elsewhere_;  // as the journal was last read (without a sender)
    size_t refusedCount_ = 0;
    std::vector<RefusedEntry> justRefused_;
    std::vector<PendingResult> journaled_;  // the journal as last read or written (without a sender)
    std::deque<PendingResult> memory_;
    std::string error_;
};

}  // namespace host
