// Storing results, and keeping those the store cannot take yet.
#include "results/ResultsKeeper.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace host {

// Finds each result a place: the store, the journal, the refused file, or memory as the last
// resort. Without a sender, Submit stores directly while nothing waits, and otherwise journals the
// result and lets Retry import what waits. With a sender it only journals, and the queries combine
// the sender's view with `memory_`. `journaled_` mirrors the journal in the first mode only.
// Stamping asks for the store's id each time, so it has to follow any call that may have reopened
// the store.
PendingResult ResultsKeeper::Stamped(const PendingResult& result)
{
    identity_.Opened(store_.StoreId());
    PendingResult out = result;
    out.store = identity_.Tag();
    return out;
}

// The file is written before the lists change, so on false nothing counts as refused and the
// caller must keep the entries elsewhere.
bool ResultsKeeper::SetAside(const std::vector<RefusedEntry>& refused)
{
    if (refused.empty()) return true;
    if (!refused_.Add(refused)) {
        error_ = refused_.LastError();
        return false;
    }
    justRefused_.insert(justRefused_.end(), refused.begin(), refused.end());
    refusedCount_ += refused.size();
    return true;
}

KeptIn ResultsKeeper::Submit(const PendingResult& submitted)
{
    if (sender_ != nullptr) {
        const PendingResult result = Stamped(submitted);
        JournalMemory();  // keeps the order when the journal can be written again
        // If an older result is still stuck in memory, the new one is not even tried in the
        // journal but queues behind it; otherwise it would overtake the older one.
        if (memory_.empty() && journal_.Append(result)) {
            sender_->Queued(result);
            error_.clear();
            return KeptIn::Journal;
        }
        error_ = journal_.LastError();
        memory_.push_back(result);
        return KeptIn::Memory;
    }
    // Named after the store has answered: a store that found its file
    // replaced has opened the one now in its place.
    PendingResult result = submitted;
    if (journaled_.empty() && memory_.empty()) {
        const StoreOutcome outcome = store_.Store(submitted);
        if (outcome == StoreOutcome::Stored || outcome == StoreOutcome::AlreadyStored) return KeptIn::Store;
        error_ = store_.LastError();
        result = Stamped(submitted);
        // When the refused file cannot be written, control falls through and the result is
        // journaled like one the store failed to take.
        if (outcome == StoreOutcome::Refused && SetAside({{result, error_}})) return KeptIn::Refused;
        if (journal_.Append(result)) {
            journaled_.push_back(result);
            return KeptIn::Journal;
        }
    } else if (result = Stamped(submitted); journal_.Append(result)) {
        // While results wait, a new one is made durable in the journal first:
        // a store failing on a full disk cannot then take the space the
        // journal needs. The import right after stores them all, in order.
        journaled_.push_back(result);
        // Marks where this import's refusals begin, since earlier ones may not have been collected
        // yet: with 2 already listed, the search below starts at index 2.
        const size_t refusedBefore = justRefused_.size();
        Retry();
        const bool waits = std::any_of(journaled_.begin(), journaled_.end(),
                                       [&](const PendingResult& e) { return e.resultId == result.resultId; });
        const bool refused = std::any_of(justRefused_.begin() + static_cast<std::ptrdiff_t>(refusedBefore),
                                         justRefused_.end(),
                                         [&](const RefusedEntry& r) { return r.entry.resultId == result.resultId; });
        // Waiting is tested first, because a refused result that could not be set aside is still
        // in the journal. One found in neither list was taken by the store.
        return waits ? KeptIn::Journal : refused ? KeptIn::Refused : KeptIn::Store;
    } else {
        // Here older results wait and the journal cannot be written, so the store is the only
        // durable place left to try. If it takes the result, the others get another chance at
        // once.
        const StoreOutcome outcome = store_.Store(result);
        if (outcome == StoreOutcome::Stored || outcome == StoreOutcome::AlreadyStored) {
            Retry();
            return KeptIn::Store;
        }
        error_ = store_.LastError();
        if (outcome == StoreOutcome::Refused && SetAside({{result, error_}})) return KeptIn::Refused;
    }
    error_ += "; " + journal_.LastError();
    memory_.push_back(result);
    return KeptIn::Memory;
}

// Needs a sender. An entry is popped only after its append succeeded, so a failure leaves it at
// the front and the order holds for the next attempt.
void ResultsKeeper::JournalMemory()
{
    while (!memory_.empty() && journal_.Append(memory_.front())) {
        sender_->Queued(memory_.front());
        memory_.pop_front();
    }
    if (memory_.empty()) error_.clear();
}

bool ResultsKeeper::Retry()
{
    if (sender_ != nullptr) {
        JournalMemory();
        sender_->Wake();
        // The sender works on its own thread, so false may only mean that results are still on
        // their way.
        return Pending() == 0;
    }
    // The identity is refreshed before the filter below, which uses it to pick the entries meant
    // for this store.
    identity_.Opened(store_.StoreId());
    const std::vector<PendingResult> all = journal_.Read();
    journaled_.clear();
    std::copy_if(all.begin(), all.end(), std::back_inserter(journaled_),
                 [&](const PendingResult& e) { return identity_.Takes(e); });
    elsewhere_ = identity_.Elsewhere(all);
    std::set<std::string> stored;
    std::vector<RefusedEntry> refused;
    // With A stored, B refused and C failed, `stored` holds A and `refused` holds B. Once B is set
    // aside both leave the journal, and C stays with all that follows it.
    if (!StoreInOrder(store_, journaled_, stored, refused)) {
        error_ = store_.LastError();
    }
    // Refused entries leave the journal once they are safe in their file.
    if (SetAside(refused)) {
        for (const RefusedEntry& r : refused) stored.insert(r.entry.resultId);
    }
    // Only what is in the store leaves the journal; should the rewrite fail,
    // the entries stay and the next import finds them stored already.
    if (journal_.Remove(stored)) {
        journaled_.erase(std::remove_if(journaled_.begin(), journaled_.end(),
                                        [&](const PendingResult& e) { return stored.count(e.resultId) != 0; }),
                         journaled_.end());
    }
    // Each entry goes to the store, else to the refused file, else to the journal. Only when the
    // journal fails too does the loop stop, leaving that entry and the later ones in memory.
    while (!memory_.empty()) {
        const PendingResult& entry = memory_.front();
        const StoreOutcome outcome = store_.Store(entry);
        if (outcome == StoreOutcome::Failed ||
            (outcome == StoreOutcome::Refused && !SetAside({{entry, store_.LastError()}}))) {
            if (!journal_.Append(entry)) {
                error_ = store_.LastError() + "; " + journal_.LastError();
                break;
            }
            journaled_.push_back(entry);
        }
        memory_.pop_front();
    }
    // Counted afresh from the file, which replaces the running sum kept by SetAside.
    refusedCount_ = refused_.Count();
    if (journaled_.empty()) {
        journal_.KeepReserve();
    }
    return journaled_.empty() && memory_.empty();
}

std::vector<WaitingElsewhere> ResultsKeeper::Elsewhere() const
{
    return sender_ != nullptr ? sender_->State().elsewhere : elsewhere_;
}

size_t ResultsKeeper::Refused() const
{
    return sender_ != nullptr ? sender_->State().refused : refusedCount_;
}

std::vector<RefusedEntry> ResultsKeeper::TakeRefused()
{
    // Leaves the list empty, so each refusal is handed out once.
    return std::exchange(justRefused_, {});
}

namespace {

// A template because the journal's entries are in a vector and memory's in a deque. Entries that
// only add a patient are not counted.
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
    // The keeper's own error comes first; the sender's is given only when there is none.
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
    // A named copy, because `newest` points into it until the return.
    const std::vector<PendingResult> journaled = Journaled();
    for (const PendingResult& entry : journaled) {
        if (entry.record && SamePatient(entry.patient, patient)) newest = &entry;
    }
    // Memory is searched after the journal, so a match there replaces one found in the journal.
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

void ResultsKeeper::WriteRest(std::ostream& out) const
{
    for (const PendingResult& entry : memory_) {
        out << entry.ToLine() << '\n';
    }
}

}  // namespace host
