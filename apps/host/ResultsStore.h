// The results store: an SQLite file with the patients and one row per
// training. The schema carries its version and is migrated when opened, in
// one immediate transaction, after a backup; the file is checked when it is
// opened, and a damaged one is opened read-only and never written. A training
// is written in one transaction together with its patient (found by the
// patient's stable identity, or added from it), and carries its result's
// unique id, so that storing the same result twice stores it once. Every
// statement is parameterised; every failed read step is an error. A file that
// was deleted or replaced while the host runs is noticed before a write and
// opened afresh; the patient then comes back from the identity the result
// carries, so a result never goes to another patient.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PendingResult.h"
#include "TrainingRecord.h"

struct sqlite3;

namespace host {

struct Patient {
    int64_t id = 0;
    std::string name;  // UTF-8
    std::string uid;   // the stable identity
};

struct StoredTraining {
    int64_t id = 0;
    std::optional<int64_t> patientId;
    std::string moduleId;
    TrainingRecord record;
};

/// Why the store cannot be written.
enum class StoreProblem {
    None,
    Unavailable,  // the file cannot be opened or written (no rights, a folder, locked too long, a full disk)
    Damaged,      // the file is not a sound database; opened read-only when it can be read at all
    Newer,        // written by a newer program
};

enum class StoreOutcome { Stored, AlreadyStored, Failed };

class ResultsStore {
public:
    /// The schema version this program writes.
    static constexpr int kSchemaVersion = 3;
    /// Backups kept beside the store: FILE.bak (newest), FILE.bak.1, FILE.bak.2.
    static constexpr int kBackupGenerations = 3;

    explicit ResultsStore(std::string path);
    ~ResultsStore();
    ResultsStore(const ResultsStore&) = delete;
    ResultsStore& operator=(const ResultsStore&) = delete;

    /// The store's file in a data folder, and the default data folder
    /// ($XDG_DATA_HOME/tarnilo, else ~/.local/share/tarnilo).
    static std::string FileIn(const std::string& dataDir);
    static std::string DefaultDataDir();
    /// The newest backup of a store file.
    static std::string BackupOf(const std::string& path) { return path + ".bak"; }

    const std::string& Path() const { return path_; }
    /// Opens (creating the folder and the file when needed), checks the file
    /// and migrates the schema; makes the day's backup. True when the store
    /// can be read and written. False with `Problem` and `LastError` set
    /// otherwise; a damaged file is then still open for reading.
    bool Open();
    bool IsOpen() const { return db_ != nullptr; }
    bool Writable() const { return db_ != nullptr && problem_ == StoreProblem::None; }
    void Close();
    StoreProblem Problem() const { return problem_; }
    /// What went wrong last, in English, with SQLite's own words.
    const std::string& LastError() const { return error_; }
    /// The schema version of the open file; nothing when it cannot be read.
    std::optional<int> SchemaVersion();

    /// Whether the last read (`Patients`, `FindPatient`, `Trainings`,
    /// `LastProps`) read everything: false when a step failed or the file
    /// is damaged, so what it gave may be incomplete.
    bool LastReadComplete() const { return readComplete_; }

    /// The patients, by name.
    std::vector<Patient> Patients();
    /// The patient of this name, letter case and surrounding blanks aside.
    std::optional<Patient> FindPatient(const std::string& name);
    std::optional<Patient> FindPatientByUid(const std::string& uid);
    /// Adds a patient; nothing when the name is empty or taken, or on error.
    std::optional<int64_t> AddPatient(const std::string& name);
    /// The patient of this identity: found by its uid, else by its name,
    /// else added with this uid. Nothing on error.
    std::optional<Patient> EnsurePatient(const PatientIdentity& patient);
    bool RenamePatient(int64_t id, const std::string& newName);
    /// Notes that the patient was the one in use (chosen, added, trained).
    void MarkUsed(int64_t patientId);
    /// The patient most recently in use.
    std::optional<int64_t> LastUsedPatient();

    /// Writes the result (or, without a record, the patient alone) in one
    /// transaction with its patient.
    StoreOutcome Store(const PendingResult& result);
    /// Writes one training of a stored patient. False (nothing written) when
    /// the store cannot take it or there is no such patient.
    bool AddTraining(const TrainingRecord& record, std::optional<int64_t> patientId, const std::string& moduleId);
    /// The trainings of a patient (all when none is given), oldest first.
    std::vector<StoredTraining> Trainings(std::optional<int64_t> patientId);
    /// The control-state text of the patient's last training, if any.
    std::optional<std::string> LastProps(int64_t patientId);

    /// Copies the open store into its backup with SQLite's online backup,
    /// keeping the older generations. True when the copy is complete.
    bool Backup();

private:
    bool OpenFile(int flags);
    bool Exec(const char* sql);
    bool Migrate();
    bool Begin();
    bool Commit();
    void BackupIfDue();
    bool FileStillOurs() const;
    bool EnsureOpen();
    bool EnsureWritable();
    bool Fail(const std::string& what);
    /// Fails, and rolls back the transaction that is open.
    bool Abandon(const std::string& what);
    void Rollback();
    std::optional<int64_t> InsertPatient(const PatientIdentity& patient);
    std::optional<Patient> PatientWhere(const char* where, const std::string& value);

    std::string path_;
    sqlite3* db_ = nullptr;
    StoreProblem problem_ = StoreProblem::None;
    std::string error_;
    bool readComplete_ = true;
    // The identity of the file that was opened, to notice its replacement.
    uint64_t device_ = 0, inode_ = 0;
};

}  // namespace host
