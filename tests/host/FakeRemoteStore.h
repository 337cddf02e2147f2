// A database server in memory, and the store a workstation has on it: a
// store whose calls would go over a network. The server can be taken off the
// network and brought back; a store that met the server away answers every
// call with a failure at once (StoreProblem::Offline) until it is opened
// again, as a server's store does. A gate can hold every `Store` call until
// it is opened, to show who waits for the server; a hang holds every call
// (as a server whose host still acknowledges but that answers nothing). A
// result whose patient has no name is refused, as a real store refuses it.
// Thread-safe: the sender's thread and the test's use one server.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "results/OwnWordBounds.h"
#include "results/ResultsStore.h"

namespace hosttest {

// Simulates a shared database in memory, so that tests can watch workstations lose it, wait for it
// and come back to it. FakeServer keeps the rows and the switches a test flips; a FakeRemoteStore
// is one workstation's connection to it, with its own connection state and last error. Apart from
// Open and the plain getters, a store's calls go through a Lock, which holds the server's mutex,
// waits out a hang and then settles whether the call reaches the server. One condition variable
// serves all the waits. A store must be opened before use, and the server must outlive it.
class FakeServer {
public:
    // Stores are not told of the change: IsOpen stays true on a connected store until its next
    // call through Lock finds the server away.
    void SetOnline(bool online)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        online_ = online;
    }
    /// While closed, `Store` waits (on the caller's thread) until it opens.
    void CloseGate()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        gateClosed_ = true;
    }
    void OpenGate()
    {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            gateClosed_ = false;
        }
        // notify_all is needed because threads with different conditions wait on this one
        // variable, and a single wake-up could go to one whose condition is still false.
        changed_.notify_all();
    }
    /// While hung, every call waits (on the caller's thread) until it goes on.
    void Hang()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        hung_ = true;
    }
    void Resume()
    {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            hung_ = false;
        }
        changed_.notify_all();
    }
    /// Waits until a call waits in the hang; false after `limit`.
    bool WaitInHang(std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Lock raises inHang_ on every call, hung or not, but without a hang it keeps the mutex
        // until the count is down again. So a count above zero is seen here when a call has really
        // been parked.
        return changed_.wait_for(lock, limit, [this] { return inHang_ > 0; });
    }
    /// Waits until a `Store` call waits at the gate; false after `limit`.
    bool WaitAtGate(std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, limit, [this] { return atGate_ > 0; });
    }
    /// Waits until the server holds `count` trainings; false after `limit`.
    bool WaitForTrainings(size_t count, std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Append wakes this wait. The test is "at least", so trainings that arrive close together
        // cannot step over the awaited count.
        return changed_.wait_for(lock, limit, [&] { return trainings_.size() >= count; });
    }
    /// The trainings' `Correct` fields in the order they were stored.
    std::vector<int> Stored()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        std::vector<int> out;
        for (const host::StoredTraining& t : trainings_) out.push_back(t.record.Correct);
        return out;
    }
    size_t Patients()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return patients_.size();
    }
    /// Connections made (successful `Open` calls) by all workstations.
    int Connects()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        return connects_;
    }

private:
    // The stores use the members directly while they hold mutex_. The public methods above lock it
    // themselves, so calling one from inside a Lock would deadlock: std::mutex is not recursive.
    friend class FakeRemoteStore;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool online_ = true;
    bool gateClosed_ = false;
    int atGate_ = 0;
    bool hung_ = false;
    int inHang_ = 0;
    int connects_ = 0;
    std::vector<host::Patient> patients_;
    std::vector<host::StoredTraining> trainings_;
    // Kept on the server, not in a store, so that a result sent again is recognised whichever
    // workstation sends it.
    std::set<std::string> resultIds_;
    std::optional<int64_t> lastUsed_;
    std::map<int64_t, host::PatientDetails> details_;
    std::map<std::pair<int64_t, std::string>, host::OwnWord> ownWords_;
    const std::string id_ = host::NewUid();
};

class FakeRemoteStore final : public host::ResultsStore {
public:
    explicit FakeRemoteStore(FakeServer& server) : server_(server) {}

    std::string Where() const override { return "serwer/tarnilo"; }
    std::string BackupWhere() const override { return {}; }
    bool Remote() const override { return true; }
    bool Exists() const override { return true; }
    // The one place where a store becomes connected and an earlier problem is cleared. The mutex
    // is taken directly, without a Lock, since a Lock would report a store that is not yet
    // connected as offline.
    bool Open() override
    {
        std::lock_guard<std::mutex> guard(server_.mutex_);
        connected_ = server_.online_;
        if (!connected_) return Fail(host::StoreProblem::Offline, "could not connect to server: Connection refused");
        ++server_.connects_;
        problem_ = host::StoreProblem::None;
        error_.clear();
        return true;
    }
    bool IsOpen() const override { return connected_; }
    bool Writable() const override { return connected_; }
    void Close() override { connected_ = false; }
    host::StoreProblem Problem() const override { return problem_; }
    const std::string& LastError() const override { return error_; }
    std::optional<int> SchemaVersion() override
    {
        Lock lock(*this);
        return lock.Ok() ? std::optional<int>(kSchemaVersion) : std::nullopt;
    }
    // Tells an empty answer from a failed one. Patients, FindPatient and Trainings set the flag,
    // and so do the methods built on Trainings; the other calls leave it as it was.
    bool LastReadComplete() const override { return complete_; }
    std::string StoreId() const override { return connected_ ? server_.id_ : std::string(); }

    std::vector<host::Patient> Patients() override
    {
        Lock lock(*this);
        complete_ = lock.Ok();
        if (!lock.Ok()) return {};
        std::vector<host::Patient> out = server_.patients_;
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        return out;
    }
    std::optional<host::Patient> FindPatient(const std::string& name) override
    {
        Lock lock(*this);
        complete_ = lock.Ok();
        return lock.Ok() ? ByName(name) : std::nullopt;
    }
    std::optional<host::Patient> FindPatientByUid(const std::string& uid) override
    {
        Lock lock(*this);
        return lock.Ok() ? ByUid(uid) : std::nullopt;
    }
    std::optional<int64_t> AddPatient(const std::string& name) override
    {
        Lock lock(*this);
        // Both checks use the comparison form, so a name that differs from a present one just in
        // ways NameKey ignores counts as taken.
        if (!lock.Ok() || host::NameKey(name).empty() || ByName(name)) return std::nullopt;
        return Add({host::NewUid(), name}).id;
    }
    std::optional<host::Patient> EnsurePatient(const host::PatientIdentity& patient) override
    {
        Lock lock(*this);
        return lock.Ok() ? std::optional<host::Patient>(Ensure(patient)) : std::nullopt;
    }
    bool RenamePatient(int64_t id, const std::string& newName) override
    {
        Lock lock(*this);
        for (host::Patient& p : server_.patients_) {
            if (lock.Ok() && p.id == id) p.name = newName;
        }
        // True means that the server was reached: an id that no patient has changes nothing and
        // still gives true.
        return lock.Ok();
    }
    bool SetArchived(int64_t id, bool archived) override
    {
        Lock lock(*this);
        for (host::Patient& p : server_.patients_) {
            if (lock.Ok() && p.id == id) p.archived = archived;
        }
        return lock.Ok();
    }
    void MarkUsed(int64_t patientId) override
    {
        if (Lock lock(*this); lock.Ok()) server_.lastUsed_ = patientId;
    }
    std::optional<int64_t> LastUsedPatient() override
    {
        Lock lock(*this);
        return lock.Ok() ? server_.lastUsed_ : std::nullopt;
    }
    std::optional<host::PatientDetails> ReadPatientDetails(int64_t patientId) override
    {
        Lock lock(*this);
        // Looking before asking Ok is possible because the Lock holds the mutex even when the
        // store is offline. Afterwards, nullopt means a failed read, while a patient without
        // written details gets empty ones.
        const auto found = server_.details_.find(patientId);
        if (!lock.Ok()) return std::nullopt;
        return found != server_.details_.end() ? found->second : host::PatientDetails{};
    }
    bool WritePatientDetails(int64_t patientId, const host::PatientDetails& details) override
    {
        Lock lock(*this);
        if (lock.Ok()) server_.details_[patientId] = details;
        return lock.Ok();
    }

    std::vector<host::OwnWord> OwnWords(int64_t patientId) override
    {
        Lock lock(*this);
        if (!lock.Ok()) return {};
        std::vector<host::OwnWord> words;
        for (const auto& [key, word] : server_.ownWords_) {
            if (key.first == patientId) words.push_back(word);
        }
        return words;
    }
    // Words are keyed by their comparison form, as the real stores key them.
    bool SaveOwnWord(int64_t patientId, const host::OwnWord& word, const std::string& replacing) override
    {
        Lock lock(*this);
        if (!lock.Ok() || !host::OwnWordStoreProblem(word).empty()) return false;
        const std::string key = host::NameKey(word.word);
        // The entry that gives way: the one named by `replacing`, or else the word's own, which
        // makes a plain save an overwrite.
        const std::string old = host::NameKey(replacing.empty() ? word.word : replacing);
        // Replacing "dom" with "las" when "las" is already there is refused before anything is
        // erased, so both entries survive. With the same key on both sides there is no clash, and
        // the entry is simply rewritten.
        if (old != key && server_.ownWords_.count({patientId, key})) return false;
        server_.ownWords_.erase({patientId, old});
        server_.ownWords_[{patientId, key}] = word;
        return true;
    }
    bool RemoveOwnWord(int64_t patientId, const std::string& word) override
    {
        Lock lock(*this);
        return lock.Ok() && server_.ownWords_.erase({patientId, host::NameKey(word)}) == 1;
    }

    host::StoreOutcome Store(const host::PendingResult& result) override
    {
        std::unique_lock<std::mutex> wait(server_.mutex_);
        // Counted and announced before waiting, so that WaitAtGate can see this call while the
        // gate is closed.
        ++server_.atGate_;
        server_.changed_.notify_all();
        server_.changed_.wait(wait, [this] { return !server_.gateClosed_; });
        --server_.atGate_;
        // Lock takes the same mutex, so it must be free first. The connection is judged after the
        // gate, and a server taken offline while the call waited makes it fail.
        wait.unlock();

        Lock lock(*this);
        if (!lock.Ok()) return host::StoreOutcome::Failed;
        // Checked and recorded under one Lock, so two workstations sending the same result cannot
        // both store it. The id is recorded at the end, which leaves a failed or refused result
        // free to be sent again.
        if (server_.resultIds_.count(result.resultId) != 0) return host::StoreOutcome::AlreadyStored;
        if (host::NameKey(result.patient.name).empty()) {
            // Just the text is set: problem_ stays None, as the connection is fine and the result
            // itself is at fault.
            error_ = "a result without its patient is not stored";
            return host::StoreOutcome::Refused;
        }
        const host::Patient patient = Ensure(result.patient);
        // A result without a record still makes sure of its patient and has its id remembered, but
        // adds no training.
        if (result.record) Append(*result.record, patient.id, result.moduleId);
        server_.resultIds_.insert(result.resultId);
        return host::StoreOutcome::Stored;
    }
    bool AddTraining(const host::TrainingRecord& record, std::optional<int64_t> patientId,
                     const std::string& moduleId) override
    {
        Lock lock(*this);
        if (!lock.Ok() || !patientId) return false;
        Append(record, *patientId, moduleId);
        return true;
    }
    std::vector<host::StoredTraining> Trainings(std::optional<int64_t> patientId) override
    {
        Lock lock(*this);
        complete_ = lock.Ok();
        std::vector<host::StoredTraining> out;
        for (const host::StoredTraining& t : server_.trainings_) {
            if (lock.Ok() && (!patientId || t.patientId == patientId)) out.push_back(t);
        }
        return out;
    }
    bool EachTraining(std::optional<int64_t> patientId, const TrainingVisitor& visit) override
    {
        // Trainings returns copies and has released the mutex by now, so the visitor may call the
        // store again without a deadlock.
        for (host::StoredTraining& t : Trainings(patientId)) {
            if (!visit(t)) return false;
        }
        // When the server was away the loop had nothing to visit, and this flag turns the empty
        // run into a failure.
        return complete_;
    }
    std::vector<host::StoredTraining> TrainingsPage(int64_t patientId, const host::TrainingPage& page) override
    {
        std::vector<host::StoredTraining> all = Trainings(patientId);
        std::sort(all.begin(), all.end(), [](const host::StoredTraining& a, const host::StoredTraining& b) {
            // Newest first; trainings with the same start time are ordered by id, the higher
            // first, so that an edge falls at one exact place between them.
            return std::pair(a.record.StartTime, a.id) > std::pair(b.record.StartTime, b.id);
        });
        std::vector<host::StoredTraining> out;
        const auto edge = std::pair(page.edge.startTime, page.edge.id);
        for (size_t i = 0; i < all.size(); ++i) {
            const auto key = std::pair(all[i].record.StartTime, all[i].id);
            const bool in = page.from == host::TrainingPage::From::OlderThan   ? key < edge
                            : page.from == host::TrainingPage::From::NewerThan ? key > edge
                            : page.from == host::TrainingPage::From::Position ? static_cast<int64_t>(i) >= page.position
                                                                              : true;
            if (in) out.push_back(all[i]);
        }
        // Newer than the edge: the nearest ones.
        if (page.from == host::TrainingPage::From::NewerThan && static_cast<int64_t>(out.size()) > page.limit) {
            // The list runs from newest to oldest, so the nearest to the edge are at its end. With
            // start times 9, 8, 7, 6, 5, the edge at 5 and a limit of 2, the matches are 9, 8, 7,
            // 6 and the page keeps 7, 6.
            out.erase(out.begin(), out.end() - page.limit);
        }
        if (static_cast<int64_t>(out.size()) > page.limit) out.resize(static_cast<size_t>(page.limit));
        // Pages come without Props; a caller that needs them uses LastProps or the full Trainings.
        for (host::StoredTraining& t : out) t.record.Props.clear();
        return out;
    }
    std::optional<int64_t> TrainingCount(int64_t patientId) override
    {
        const auto all = Trainings(patientId);
        if (!complete_) return std::nullopt;
        return static_cast<int64_t>(all.size());
    }
    std::optional<std::string> LastProps(int64_t patientId) override
    {
        Lock lock(*this);
        std::optional<std::string> props;
        for (const host::StoredTraining& t : server_.trainings_) {
            // Each match overwrites the one before, so the training stored last wins, even if
            // another has a later StartTime.
            if (lock.Ok() && t.patientId == patientId) props = t.record.Props;
        }
        return props;
    }

private:
    /// The server's lock for one call, and whether the call reaches it: a
    /// store that met the server away stays offline until opened again.
    class Lock {
    public:
        explicit Lock(FakeRemoteStore& store) : guard_(store.server_.mutex_)
        {
            FakeServer& server = store.server_;
            ++server.inHang_;
            server.changed_.notify_all();
            // The wait lets go of the mutex, so Resume and SetOnline can run meanwhile. The
            // connection is checked after it and follows the server's state at that moment.
            server.changed_.wait(guard_, [&] { return !server.hung_; });
            --server.inHang_;
            // The first call to meet the server away drops the connection. Later calls take the
            // other branch even if the server is back, until Open succeeds.
            if (store.connected_ && !store.server_.online_) {
                store.connected_ = false;
                store.Fail(host::StoreProblem::Offline, "server closed the connection unexpectedly");
            } else if (!store.connected_) {
                store.Fail(host::StoreProblem::Offline, "no connection to the server");
            }
            ok_ = store.connected_;
        }
        bool Ok() const { return ok_; }

    private:
        std::unique_lock<std::mutex> guard_;
        bool ok_ = false;
    };

    // Returns false in every case, so that Open can record the failure and return it in one
    // statement.
    bool Fail(host::StoreProblem problem, const std::string& error)
    {
        problem_ = problem;
        error_ = error;
        return false;
    }
    // Takes no lock itself: the caller must hold a Lock. The same goes for the helpers below.
    std::optional<host::Patient> ByName(const std::string& name) const
    {
        for (const host::Patient& p : server_.patients_) {
            if (host::NameKey(p.name) == host::NameKey(name)) return p;
        }
        return std::nullopt;
    }
    std::optional<host::Patient> ByUid(const std::string& uid) const
    {
        for (const host::Patient& p : server_.patients_) {
            if (p.uid == uid) return p;
        }
        return std::nullopt;
    }
    host::Patient Add(const host::PatientIdentity& identity)
    {
        // Patients are never removed, so size plus one gives unused ids: 1, 2, 3. Patient takes
        // the name before the uid, the reverse of the order in which AddPatient fills a
        // PatientIdentity.
        server_.patients_.push_back({static_cast<int64_t>(server_.patients_.size()) + 1, identity.name, identity.uid});
        return server_.patients_.back();
    }
    host::Patient Ensure(const host::PatientIdentity& identity)
    {
        if (auto p = ByUid(identity.uid)) return *p;
        // A patient found by name keeps the uid it has on the server; the one sent is dropped.
        if (auto p = ByName(identity.name)) return *p;
        return Add(identity);
    }
    void Append(const host::TrainingRecord& record, int64_t patientId, const std::string& moduleId)
    {
        server_.trainings_.push_back(
            {static_cast<int64_t>(server_.trainings_.size()) + 1, patientId, moduleId, record});
        server_.changed_.notify_all();
    }

    FakeServer& server_;
    bool connected_ = false;
    host::StoreProblem problem_ = host::StoreProblem::None;
    std::string error_;
    bool complete_ = true;
};

}  // namespace hosttest
