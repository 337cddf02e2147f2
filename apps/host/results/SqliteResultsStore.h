// The results store in an SQLite file of this workstation. The schema
// carries its version and is migrated when opened, in one immediate
// transaction, after a backup; the file is checked when it is opened, and a
// damaged one is opened read-only and never written. Every statement is
// parameterised; every failed read step is an error. A file that
// was deleted or replaced while the host runs is noticed before a write and
// opened afresh; the patient then comes back from the identity the result
// carries, so a result never goes to another patient.
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "results/ResultsStore.h"

struct sqlite3;

namespace host {

class SqliteResultsStore final : public ResultsStore {
public:
    /// Backups kept beside the store: FILE.bak (newest), FILE.bak.1, FILE.bak.2.
    static constexpr int kBackupGenerations = 3;

    /// `log` hears what was tightened of files that others could read.
    explicit SqliteResultsStore(std::string path, std::ostream& log = std::cerr);
    ~SqliteResultsStore() override;
    SqliteResultsStore(const SqliteResultsStore&) = delete;
    SqliteResultsStore& operator=(const SqliteResultsStore&) = delete;

    /// The store's file in a data folder, and the default data folder
    /// ($XDG_DATA_HOME/tarnilo, else ~/.local/share/tarnilo).
    static std::string FileIn(const std::string& dataDir);
    static std::string DefaultDataDir();
    /// The newest backup of a store file.
    static std::string BackupOf(const std::string& path) { return path + ".bak"; }

    const std::string& Path() const { return path_; }
    std::string Where() const override { return path_; }
    std::string BackupWhere() const override { return BackupOf(path_); }
    bool Remote() const override { return false; }
    bool Exists() const override;
    /// Creates the folder and the file when needed (only their owner may
    /// use them; files of the store that others could read are tightened),
    /// and makes the day's backup.
    bool Open() override;
    bool IsOpen() const override { return db_ != nullptr; }
    bool Writable() const override { return db_ != nullptr && problem_ == StoreProblem::None; }
    void Close() override;
    StoreProblem Problem() const override { return problem_; }
    const std::string& LastError() const override { return error_; }
    std::optional<int> SchemaVersion() override;
    std::string StoreId() const override { return storeId_; }
    bool LastReadComplete() const override { return readComplete_; }

    std::vector<Patient> Patients() override;
    std::optional<Patient> FindPatient(const std::string& name) override;
    std::optional<Patient> FindPatientByUid(const std::string& uid) override;
    std::optional<int64_t> AddPatient(const std::string& name) override;
    std::optional<Patient> EnsurePatient(const PatientIdentity& patient) override;
    bool RenamePatient(int64_t id, const std::string& newName) override;
    bool SetArchived(int64_t id, bool archived) override;
    void MarkUsed(int64_t patientId) override;
    std::optional<int64_t> LastUsedPatient() override;
    std::optional<PatientDetails> ReadPatientDetails(int64_t patientId) override;
    bool WritePatientDetails(int64_t patientId, const PatientDetails& details) override;
    std::vector<OwnWord> OwnWords(int64_t patientId) override;
    bool SaveOwnWord(int64_t patientId, const OwnWord& word, const std::string& replacing = {}) override;
    bool RemoveOwnWord(int64_t patientId, const std::string& word) override;

    StoreOutcome Store(const PendingResult& result) override;
    bool AddTraining(const TrainingRecord& record, std::optional<int64_t> patientId,
                     const std::string& moduleId) override;
    std::vector<StoredTraining> Trainings(std::optional<int64_t> patientId) override;
    std::optional<std::string> LastProps(int64_t patientId) override;
    bool EachTraining(std::optional<int64_t> patientId, const TrainingVisitor& visit) override;
    std::vector<StoredTraining> TrainingsPage(int64_t patientId, const TrainingPage& page) override;
    std::optional<int64_t> TrainingCount(int64_t patientId) override;
    /// Reads every page with SQLite's quick check; a damaged file is then
    /// open read-only (Problem() is Damaged). A sound one gets the day's
    /// backup when it is due. False when damage was found.
    bool CheckWhole() override;
    /// Takes the verdict of the check of this file that runs elsewhere
    /// (StoreCheck): a write waits for it, and damage it finds makes this
    /// store damaged too.
    void FollowCheck(std::shared_ptr<StoreCheck> check) override { check_ = std::move(check); }
    /// Empties the connection's page cache: with years of results the pages
    /// of one history read fill it (about 2 MB), kept for no later read.
    void ReleaseMemory() override;

    /// Copies the open store into its backup with SQLite's online backup,
    /// keeping the older generations. True when the copy is complete.
    bool Backup();

private:
    bool OpenFile(int flags);
    void ReadStoreId();
    bool Exec(const char* sql);
    bool Migrate();
    bool Begin();
    bool Commit();
    void BackupIfDue();
    /// Why the file's header or schema cannot be read (kBusy while another
    /// program holds it); empty when they can.
    std::string HeaderOrSchemaProblem();
    /// The file is damaged: reopened read-only, nothing is written.
    void TakeDamage(const std::string& why);
    /// Takes the verdict of the check that runs elsewhere, waiting for it when `wait`.
    void NoteCheck(bool wait);
    void KeepFilesPrivate();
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
    std::ostream& log_;
    sqlite3* db_ = nullptr;
    StoreProblem problem_ = StoreProblem::None;
    std::string error_;
    bool readComplete_ = true;
    std::string storeId_;
    std::shared_ptr<StoreCheck> check_;
    bool checkedWhole_ = false;         // the file was found sound by a whole check
    std::optional<int64_t> usedLater_;  // the patient chosen while the check ran
    // The identity of the file that was opened, to notice its replacement.
    uint64_t device_ = 0, inode_ = 0;
};

}  // namespace host
