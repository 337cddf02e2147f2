// The results store on a PostgreSQL server that the clinic's workstations
// share, through libpq. The schema carries its version and is migrated in
// one of the server's transactions under an advisory lock, so that several
// hosts starting at once migrate it once. Patients are unique across the
// clinic by the comparison form of their names (computed here, not by the
// server's collation); trainings by their result's id, so that sending a
// result twice stores it once. Every statement is parameterised.
//
// A server that does not answer is never waited on for long: a connect
// timeout, TCP keepalives, a TCP user timeout and a statement timeout are
// added when the connection line does not set them, and every exchange
// (the connect, each statement) runs on libpq's asynchronous calls with a
// deadline of the connect timeout on each wait, so that a hung server (its
// host still acknowledging) is given up too: the statement is cancelled,
// the connection dropped, the store offline. After the connection is lost
// the store is offline and every call fails at once, without a new connect,
// until Open() is called again.
//
// Credentials come only through libpq's own means (the password file, a
// service file, the environment); the connection line itself never carries
// a password (StoreLocation refuses one).
//
// The store and libpq live in a library of their own (results/pg/), which
// the host opens only when a server store is used (PgStoreLibrary.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "results/ResultsStore.h"

struct pg_conn;
struct pg_result;

namespace host {

class PgResultsStore final : public ResultsStore {
public:
    /// `conninfo`: a PostgreSQL URI or a key=value connection line.
    explicit PgResultsStore(std::string conninfo);
    ~PgResultsStore() override;
    PgResultsStore(const PgResultsStore&) = delete;
    PgResultsStore& operator=(const PgResultsStore&) = delete;

    /// The server, port, database and user, never a password.
    std::string Where() const override { return where_; }
    std::string BackupWhere() const override { return {}; }
    bool Remote() const override { return true; }
    /// A server's store is made when it is first opened.
    bool Exists() const override { return true; }
    bool Open() override;
    bool IsOpen() const override { return conn_ != nullptr; }
    bool Writable() const override { return conn_ != nullptr && problem_ == StoreProblem::None; }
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

    /// The connection line with the timeouts that were added, as libpq is
    /// given it (for the tests; it carries no password).
    static std::vector<std::pair<std::string, std::string>> ConnectParameters(const std::string& conninfo);

    /// Whether a connection line sets a password; nothing when libpq cannot
    /// read the line, with its reason in `error`.
    static std::optional<bool> SetsPassword(const std::string& conninfo, std::string& error);

private:
    class Result;
    /// Runs one parameterised statement; on failure notes why (and goes
    /// offline when the connection is lost).
    Result Run(const char* sql, const std::vector<std::optional<std::string>>& params = {});
    /// As Run, with the parameters that `binary` marks passed as bytes (a
    /// blob as it is, no escaping) and the result's columns as bytes.
    Result RunBinary(const char* sql, const std::vector<std::optional<std::string>>& params,
                     const std::vector<bool>& binary);
    bool SaveOwnWordOnce(int64_t patientId, const OwnWord& word, const std::string& replacing, bool& retry);
    bool Connected();
    /// Connects with PQconnectStartParams/PQconnectPoll within the deadline.
    bool Connect(const char* const* keys, const char* const* values);
    /// Waits for the answer to what was just sent (`sent`: it could be),
    /// within the deadline; on a timeout cancels, drops the connection and
    /// goes offline. The result, null when there is none.
    pg_result* Exchange(bool sent);
    /// One text of statements without parameters (the simple protocol).
    pg_result* Exec(const char* sql);
    bool Migrate();
    void ReadStoreId();
    bool Fail(const std::string& what, pg_result* result = nullptr);
    void Rollback();
    StoreOutcome StoreOnce(const PendingResult& result, bool& retry);
    std::optional<Patient> PatientWhere(const char* where, const std::string& value);
    bool NoteUsed(int64_t patientId);
    /// The training in a row of a result, read in the training columns' order.
    static StoredTraining TrainingAt(const Result& s, int row);

    std::string conninfo_;
    std::string where_;
    std::string workstation_;
    pg_conn* conn_ = nullptr;
    bool opened_ = false;  // Open() was called (else the first call opens)
    StoreProblem problem_ = StoreProblem::None;
    std::string error_;
    bool readComplete_ = true;
    std::string storeId_;      // read when opened
    int deadlineSeconds_ = 5;  // the connect timeout in force
};

}  // namespace host
