// What the host asks of a results store: the patients and one row per
// training, each training written in one transaction together with its
// patient (found by the patient's stable identity, or added from it), and
// carrying its result's unique id, so that storing the same result twice
// stores it once. A store is a file of this workstation (SqliteResultsStore)
// or a database server the clinic shares (PgResultsStore).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/OwnWord.h"
#include "common/TrainingRecord.h"
#include "results/PendingResult.h"
#include "results/TrainingPage.h"

namespace host {

class StoreCheck;

struct Patient {
    int64_t id = 0;
    std::string name;  // UTF-8
    std::string uid;   // the stable identity
    // Hidden from the chooser (gone from the clinic, back perhaps): every
    // result stays, and the patient can be restored.
    bool archived = false;
};

/// What the clinic keeps about a patient beside the name: its own
/// identifier (a file number) and the therapist's note, both free text.
struct PatientDetails {
    std::string code;  // UTF-8; empty when the clinic gives none
    std::string note;  // UTF-8, lines separated by "\n"
    // What the patient trains with (the therapist's choice in the window).
    MaterialChoice material = MaterialChoice::Standard;

    bool operator==(const PatientDetails&) const = default;
};

struct StoredTraining {
    int64_t id = 0;
    std::optional<int64_t> patientId;
    std::string moduleId;
    TrainingRecord record;
    std::string resultId;  // empty for a training stored before results had ids
};

/// Why the store cannot be written.
enum class StoreProblem {
    None,
    Unavailable,  // the store cannot be opened or written (no rights, a folder, locked too long, a full disk)
    Damaged,      // the file is not a sound database; opened read-only when it can be read at all
    Newer,        // written by a newer program
    Offline,      // the server does not answer; it is tried again later
};

/// Failed: the store cannot take it now (offline, busy, a full disk) and may
/// later. Refused: it will never take it as it is (no patient, a value it
/// cannot hold), so that waiting would only hold up the results after it.
enum class StoreOutcome { Stored, AlreadyStored, Failed, Refused };

class ResultsStore {
public:
    /// The schema version this program writes.
    static constexpr int kSchemaVersion = 8;

    virtual ~ResultsStore() = default;

    /// Where the store is, as the therapist is told: a file's path, or the
    /// server and database (never a password).
    virtual std::string Where() const = 0;
    /// Where the store's own backup is, as the therapist is told; empty when
    /// it keeps none (a server is backed up by the clinic).
    virtual std::string BackupWhere() const = 0;

    /// Whether its calls may wait on a network (a server's store): results
    /// are then sent from a thread of their own, so that a training never
    /// waits for the server.
    virtual bool Remote() const = 0;
    /// Whether there is a store there before it is opened (a read from the
    /// command line makes none).
    virtual bool Exists() const = 0;
    /// Opens (creating what is needed), checks and migrates the schema. True
    /// when the store can be read and written. False with `Problem` and
    /// `LastError` set otherwise; a damaged file is then still open for
    /// reading.
    virtual bool Open() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool Writable() const = 0;
    virtual void Close() = 0;
    virtual StoreProblem Problem() const = 0;
    /// What went wrong last, in English, with the database's own words.
    virtual const std::string& LastError() const = 0;
    /// The schema version of the open store; nothing when it cannot be read.
    virtual std::optional<int> SchemaVersion() = 0;
    /// The store's own random identity (kept in the store, made with its
    /// schema), as read when it was last opened; empty before, or when it
    /// could not be read. Journal entries name the store they are for by it.
    virtual std::string StoreId() const = 0;

    /// Whether the last read (`Patients`, `FindPatient`, `Trainings`,
    /// `LastProps`, `EachTraining`, `TrainingsPage`, `TrainingCount`) read
    /// everything: false when a step failed or the store
    /// is damaged, so what it gave may be incomplete.
    virtual bool LastReadComplete() const = 0;

    /// The patients, by name, the archived ones too (marked).
    virtual std::vector<Patient> Patients() = 0;
    /// The patient of this name, letter case and surrounding blanks aside.
    virtual std::optional<Patient> FindPatient(const std::string& name) = 0;
    virtual std::optional<Patient> FindPatientByUid(const std::string& uid) = 0;
    /// Adds a patient; nothing when the name is empty or taken, or on error.
    virtual std::optional<int64_t> AddPatient(const std::string& name) = 0;
    /// The patient of this identity: found by its uid, else by its name,
    /// else added with this uid. Nothing on error.
    virtual std::optional<Patient> EnsurePatient(const PatientIdentity& patient) = 0;
    virtual bool RenamePatient(int64_t id, const std::string& newName) = 0;
    /// Archives the patient (`archived`) or restores them; nothing else of
    /// them changes. False when the store cannot, or there is no such patient.
    virtual bool SetArchived(int64_t id, bool archived) = 0;
    /// Notes that the patient was the one in use (chosen, added, trained).
    virtual void MarkUsed(int64_t patientId) = 0;
    /// The patient most recently in use.
    virtual std::optional<int64_t> LastUsedPatient() = 0;
    /// The patient's identifier and note; nothing when there is no such
    /// patient or the read failed.
    virtual std::optional<PatientDetails> ReadPatientDetails(int64_t patientId) = 0;
    /// Replaces them; false when the patient is not there or the store cannot take it.
    virtual bool WritePatientDetails(int64_t patientId, const PatientDetails& details) = 0;

    /// Writes the result (or, without a record, the patient alone) in one
    /// transaction with its patient.
    virtual StoreOutcome Store(const PendingResult& result) = 0;
    /// Writes one training of a stored patient. False (nothing written) when
    /// the store cannot take it or there is no such patient.
    virtual bool AddTraining(const TrainingRecord& record, std::optional<int64_t> patientId,
                             const std::string& moduleId) = 0;
    /// The trainings of a patient (all when none is given), oldest first.
    virtual std::vector<StoredTraining> Trainings(std::optional<int64_t> patientId) = 0;
    /// The control-state text of the patient's last training, if any.
    virtual std::optional<std::string> LastProps(int64_t patientId) = 0;

    /// Calls `visit` with each training of a patient (all when none is
    /// given), oldest first, as it is read: the memory used does not grow
    /// with the history. `visit` answers false to stop. False when the read
    /// failed or was stopped (`LastReadComplete` says which).
    using TrainingVisitor = std::function<bool(StoredTraining& training)>;
    virtual bool EachTraining(std::optional<int64_t> patientId, const TrainingVisitor& visit) = 0;
    /// One page of the patient's history, newest first, without the
    /// control-state texts (`Props` empty).
    virtual std::vector<StoredTraining> TrainingsPage(int64_t patientId, const TrainingPage& page) = 0;
    /// How many trainings the patient has; nothing on error.
    virtual std::optional<int64_t> TrainingCount(int64_t patientId) = 0;

    /// The patient's own words, by word, with their pictures and
    /// recordings; empty when there are none or the read failed
    /// (`LastReadComplete` says which).
    virtual std::vector<OwnWord> OwnWords(int64_t patientId) = 0;
    /// Stores the word in one transaction: a new word, or in place of the
    /// patient's word `replacing` (its old spelling when an edit changed
    /// it; empty: the word's own). False, nothing changed, when the patient
    /// is not there, the word is taken by another of theirs, or the store
    /// cannot take it.
    virtual bool SaveOwnWord(int64_t patientId, const OwnWord& word, const std::string& replacing = {}) = 0;
    /// Removes the word; false when it was not there or the store cannot.
    virtual bool RemoveOwnWord(int64_t patientId, const std::string& word) = 0;

    /// Reads the whole store to find damage that the open does not see (a
    /// file's pages) and makes the day's backup of a sound store; false
    /// when damage was found. A server's store has nothing to do here.
    virtual bool CheckWhole() { return true; }
    /// Takes the verdict of a check of the same store on another connection
    /// (StoreCheck). A server's store has nothing to take.
    virtual void FollowCheck(std::shared_ptr<StoreCheck>) {}
    /// Gives back what the connection keeps of pages it has read (reading
    /// them again reads the file); for a store left alone between requests.
    /// A server's store keeps no pages here.
    virtual void ReleaseMemory() {}
};

/// Where a stored training stands in the history's order.
inline TrainingKey KeyOf(const StoredTraining& t)
{
    return {t.record.StartTime, t.id};
}

/// A waiting result the store refused, and the store's reason.
struct RefusedEntry {
    PendingResult entry;
    std::string reason;
};

/// Offers waiting results to the store in their order, stopping at the first
/// it cannot take now, so that a later result is never stored before an
/// earlier one; one it refuses for good goes to `refused` and the rest goes
/// on. `stored` gets the ids of those it took (or had already). True when
/// none was left waiting.
bool StoreInOrder(ResultsStore& store, const std::vector<PendingResult>& entries, std::set<std::string>& stored,
                  std::vector<RefusedEntry>& refused);

}  // namespace host
