// Storing results, and keeping those the store cannot take yet.
#include "ResultsKeeper.h"

#include <algorithm>
#include <set>

namespace host {

// Without a sender, an empty queue means the store is tried first, then the journal, then memory.
// With one, the store is not touched here: the result is journaled and announced to the sender,
// and memory is the only fallback.
KeptIn ResultsKeeper::Submit(const PendingResult& result)
{
    if (sender_ != nullptr) {
        JournalMemory();  // keeps the order when the journal can be written again
        // A new result may not overtake older ones. If one is still stuck in memory, the append is
        // skipped and this result joins the queue behind it.
        if (memory_.empty() && journal_.Append(result)) {
            sender_->Queued(result);
            error_.clear();
            return KeptIn::Journal;
        }
        error_ = journal_.LastError();
        memory_.push_back(result);
        return KeptIn::Memory;
    }
    if (journaled_.empty() && memory_.empty()) {
        if (store_.Store(result) != StoreOutcome::Failed) return KeptIn::Store;
        error_ = store_.LastError();
        if (journal_.Append(result)) {
            journaled_.push_back(result);
            return KeptIn::Journal;
        }
    } else if (journal_.Append(result)) {
        // While results wait, a new one is made durable in the journal first:
        // a store failing on a full disk cannot then take the space the
        // journal needs. The import right after stores them all, in order.
        journaled_.push_back(result);
        Retry();
        // Retry has just re-read the journal into the list and dropped what was stored, so finding
        // this id there means the result still waits.
        const bool waits = std::any_of(journaled_.begin(), journaled_.end(),
                                       [&](const PendingResult& e) { return e.resultId == result.resultId; });
        return waits ? KeptIn::Journal : KeptIn::Store;
    } else if (store_.Store(result) != StoreOutcome::Failed) {
        // The store works again although the journal does not, so the older entries get their
        // chance now.
        Retry();
        return KeptIn::Store;
    } else {
        error_ = store_.LastError();
    }
    error_ += "; " + journal_.LastError();
    memory_.push_back(result);
    return KeptIn::Memory;
}

// Needs a sender. Entries move oldest first and stop at the first failed append: with A, B, C in
// memory and B failing, A is journaled while B and C stay in order.
void ResultsKeeper::JournalMemory()
{
    while (!memory_.empty() && journal_.Append(memory_.front())) {
        sender_->Queued(memory_.front());
        memory_.pop_front();
    }
    if (memory_.empty()) error_.clear();
}

// With a sender this only journals what is in memory and wakes it, so true means nothing is
// counted as pending at that moment.
bool ResultsKeeper::Retry()
{
    if (sender_ != nullptr) {
        JournalMemory();
        sender_->Wake();
        return Pending() == 0;
    }
    journaled_ = journal_.Read();
    std::set<std::string> stored;
    // A failure here does not end the retry: the ids gathered in the set still leave the journal
    // below.
    if (!StoreInOrder(store_, journaled_, stored)) {
        error_ = store_.LastError();
    }
    // Only what is in the store leaves the journal; should the rewrite fail,
    // the entries stay and the next import finds them stored already.
    if (journal_.Remove(stored)) {
        journaled_.erase(std::remove_if(journaled_.begin(), journaled_.end(),
                                        [&](const PendingResult& e) { return stored.count(e.resultId) != 0; }),
                         journaled_.end());
    }
    while (!memory_.empty()) {
        const PendingResult& entry = memory_.front();
        if (store_.Store(entry) == StoreOutcome::Failed) {
            if (!journal_.Append(entry)) {
                error_ = store_.LastError() + "; " + journal_.LastError();
                // Neither place took the entry, so it stays at the front with the later ones
                // behind it.
                break;
            }
            journaled_.push_back(entry);
        }
        // The entry is a reference to the front element, so it is popped only after its last use.
        memory_.pop_front();
    }
    if (journaled_.empty()) {
        journal_.KeepReserve();
    }
    return journaled_.empty() && memory_.empty();
}

namespace {

// Entries without a record, which carry only a patient, are not counted: two results and one such
// entry give 2. The template serves both the vector and the deque.
template <class List>
size_t Results(const List& list)
{
    return static_cast<size_t>(
        std::count_if(list.begin(), list.end(), [](const PendingResult& e) { return e.record.has_value(); }));
}

}  // namespace

std::vector<PendingResult> ResultsKeeper::Journaled() const
{
    return sender_ != nullptr ? sender_->Waiting() : journaled_;
}

size_t ResultsKeeper::Pending() const
{
    return (sender_ != nullptr ? sender_->State().waiting : Results(journaled_)) + Results(memory_);
}

std::string ResultsKeeper::LastError() const
{
    // The keeper's own error goes before the sender's.
    if (!error_.empty() || sender_ == nullptr) return error_;
    return sender_->State().lastError;
}

size_t ResultsKeeper::InMemory() const
{
    return Results(memory_);
}

std::optional<PatientIdentity> ResultsKeeper::WaitingPatient(const std::string& name) const
{
    for (const PendingResult& entry : Waiting()) {
        if (NameKey(entry.patient.name) == NameKey(name)) return entry.patient;
    }
    return std::nullopt;
}

std::optional<std::string> ResultsKeeper::LastSettings(const PatientIdentity& patient, std::optional<int64_t> storedId)
{
    // What waits came after everything the store holds.
    if (auto waiting = WaitingSettings(patient)) return waiting;
    return storedId ? store_.LastProps(*storedId) : std::nullopt;
}

std::optional<std::string> ResultsKeeper::WaitingSettings(const PatientIdentity& patient) const
{
    const PendingResult* newest = nullptr;
    // This copy must outlive the loops, because the pointer to the newest match may point into it.
    const std::vector<PendingResult> journaled = Journaled();
    for (const PendingResult& entry : journaled) {
        if (entry.record && SamePatient(entry.patient, patient)) newest = &entry;
    }
    // Memory is searched after the journal, so a match here replaces an older journaled one.
    for (const PendingResult& entry : memory_) {
        if (entry.record && SamePatient(entry.patient, patient)) newest = &entry;
    }
    if (newest != nullptr) return newest->record->Props;
    return std::nullopt;
}

std::vector<PendingResult> ResultsKeeper::Waiting() const
{
    std::vector<PendingResult> all = Journaled();
    all.insert(all.end(), memory_.begin(), memory_.end());
    return all;
}

// Entries are written but not removed, and journaled ones are left out.
void ResultsKeeper::WriteRest(std::ostream& out) const
{
    for (const PendingResult& entry : memory_) {
        out << entry.ToLine() << '\n';
    }
}

}  // namespace host
