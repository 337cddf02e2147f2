// The results store: an SQLite file with the patients and one row per
// training. The schema carries its version and is migrated when opened;
// every statement is parameterised; each training is written in a
// transaction of its own. A file that was deleted or replaced while the host
// runs is noticed before a write and opened afresh, so that nothing is
// written into a file that no longer exists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TrainingRecord.h"

struct sqlite3;

namespace host {

struct Patient {
    int64_t id = 0;
    std::string name;  // UTF-8
};

struct StoredTraining {
    int64_t id = 0;
    std::optional<int64_t> patientId;
    std::string moduleId;
    TrainingRecord record;
};

class ResultsStore {
public:
    /// The schema version this program writes.
    static constexpr int kSchemaVersion = 2;

    explicit ResultsStore(std::string path);
    ~ResultsStore();
    ResultsStore(const ResultsStore&) = delete;
    ResultsStore& operator=(const ResultsStore&) = delete;

    /// The store's file in a data folder, and the default data folder
    /// ($XDG_DATA_HOME/tarnilo, else ~/.local/share/tarnilo).
    static std::string FileIn(const std::string& dataDir);
    static std::string DefaultDataDir();

    const std::string& Path() const { return path_; }
    /// Opens (creating the folder and the file when needed) and migrates the
    /// schema. Also reopens a file that was deleted or replaced. False with
    /// `LastError` set when the store cannot be used.
    bool Open();
    bool IsOpen() const { return db_ != nullptr; }
    void Close();
    const std::string& LastError() const { return error_; }
    /// The schema version of the open file (0 when closed).
    int SchemaVersion();

    std::vector<Patient> Patients();
    std::optional<Patient> FindPatient(const std::string& name);
    /// Adds a patient; nothing when the name is empty or taken, or on error.
    std::optional<int64_t> AddPatient(const std::string& name);
    bool RenamePatient(int64_t id, const std::string& newName);

    /// Writes one training in its own transaction. False (nothing written)
    /// when the store cannot take it.
    bool AddTraining(const TrainingRecord& record, std::optional<int64_t> patientId, const std::string& moduleId);
    /// The trainings of a patient (all when none is given), oldest first.
    std::vector<StoredTraining> Trainings(std::optional<int64_t> patientId);
    /// The control-state text of the patient's last training, if any.
    std::optional<std::string> LastProps(int64_t patientId);

private:
    bool Exec(const char* sql);
    bool Migrate();
    bool FileStillOurs() const;
    bool EnsureOpen();
    bool Fail(const std::string& what);

    std::string path_;
    sqlite3* db_ = nullptr;
    std::string error_;
    // The identity of the file that was opened, to notice its replacement.
    uint64_t device_ = 0, inode_ = 0;
};

}  // namespace host
