// The SQLite results store.
#include "ResultsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "AppDataFolder.h"
#include "platform/Files.h"

namespace host {

namespace {

/// One prepared statement, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return stmt_ != nullptr; }
    Statement& Bind(int i, const std::string& v)
    {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, double v)
    {
        sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    Statement& Bind(int i, int64_t v)
    {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& Bind(int i, std::optional<int64_t> v)
    {
        if (v) sqlite3_bind_int64(stmt_, i, *v);
        else sqlite3_bind_null(stmt_, i);
        return *this;
    }
    int Step() { return sqlite3_step(stmt_); }
    double Double(int c) const { return sqlite3_column_double(stmt_, c); }
    int64_t Int(int c) const { return sqlite3_column_int64(stmt_, c); }
    bool IsNull(int c) const { return sqlite3_column_type(stmt_, c) == SQLITE_NULL; }
    std::string Text(int c) const
    {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(stmt_, c))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Each step takes the schema from the version before it to its own.
const char* const kMigrations[] = {
    // 1: patients and trainings, one column per field of the results record.
    "CREATE TABLE patients ("
    "  id INTEGER PRIMARY KEY,"
    "  name TEXT NOT NULL UNIQUE);"
    "CREATE TABLE trainings ("
    "  id INTEGER PRIMARY KEY,"
    "  patient_id INTEGER REFERENCES patients(id),"
    "  StartTime REAL, CzasPracy REAL, PauseTime REAL,"
    "  HostValue1 INTEGER, HostValue2 INTEGER, LevelStart INTEGER, LevelStop INTEGER,"
    "  Correct INTEGER, Incorrect INTEGER, Total INTEGER, TimeExp INTEGER, Pauses INTEGER,"
    "  SoundPlays INTEGER, Corrections INTEGER,"
    "  Score REAL, MinReaction REAL, MaxReaction REAL, MeanReaction REAL,"
    "  Script TEXT, Props TEXT, Percent REAL, UsrBreak INTEGER);",
    // 2: which module a training came from; history looked up by patient.
    "ALTER TABLE trainings ADD COLUMN module_id TEXT NOT NULL DEFAULT '';"
    "CREATE INDEX trainings_by_patient ON trainings(patient_id, StartTime);",
};
static_assert(std::size(kMigrations) == ResultsStore::kSchemaVersion);

constexpr const char* kTrainingColumns =
    "id, patient_id, module_id, StartTime, CzasPracy, PauseTime, HostValue1, HostValue2, LevelStart, LevelStop, "
    "Correct, Incorrect, Total, TimeExp, Pauses, SoundPlays, Corrections, Score, MinReaction, MaxReaction, "
    "MeanReaction, Script, Props, Percent, UsrBreak";

}  // namespace

ResultsStore::ResultsStore(std::string path) : path_(std::move(path)) {}

ResultsStore::~ResultsStore() { Close(); }

std::string ResultsStore::FileIn(const std::string& dataDir) { return platform::JoinPath(dataDir, "tarnilo.sqlite"); }

std::string ResultsStore::DefaultDataDir()
{
    const std::string base = XdgDataHome();
    return base.empty() ? std::string("tarnilo") : platform::JoinPath(base, "tarnilo");
}

bool ResultsStore::Fail(const std::string& what)
{
    error_ = what;
    if (db_ != nullptr) {
        error_ += std::string(": ") + sqlite3_errmsg(db_);
    }
    return false;
}

void ResultsStore::Close()
{
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool ResultsStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool ResultsStore::FileStillOurs() const
{
    struct stat st {};
    return ::stat(path_.c_str(), &st) == 0 && static_cast<uint64_t>(st.st_dev) == device_ &&
           static_cast<uint64_t>(st.st_ino) == inode_;
}

bool ResultsStore::Open()
{
    Close();
    error_.clear();
    std::error_code ec;
    const auto folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Fail("cannot open " + path_);
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!Migrate()) {
        Close();
        return false;
    }
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        Fail("cannot find " + path_ + " after opening it");
        Close();
        return false;
    }
    device_ = static_cast<uint64_t>(st.st_dev);
    inode_ = static_cast<uint64_t>(st.st_ino);
    return true;
}

bool ResultsStore::EnsureOpen()
{
    if (db_ != nullptr && FileStillOurs()) {
        return true;
    }
    return Open();
}

int ResultsStore::SchemaVersion()
{
    if (db_ == nullptr) {
        return 0;
    }
    Statement s(db_, "PRAGMA user_version");
    return s.Ok() && s.Step() == SQLITE_ROW ? static_cast<int>(s.Int(0)) : 0;
}

bool ResultsStore::Migrate()
{
    const int version = SchemaVersion();
    if (version > kSchemaVersion) {
        return Fail(path_ + " was written by a newer program (schema " + std::to_string(version) + ")");
    }
    for (int v = version; v < kSchemaVersion; ++v) {
        if (!Exec("BEGIN IMMEDIATE")) {
            return Fail("cannot update the schema of " + path_);
        }
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(v + 1);
        if (!Exec(kMigrations[v]) || !Exec(setVersion.c_str()) || !Exec("COMMIT")) {
            Fail("cannot update the schema of " + path_ + " to version " + std::to_string(v + 1));
            Exec("ROLLBACK");
            return false;
        }
    }
    return true;
}

std::vector<Patient> ResultsStore::Patients()
{
    std::vector<Patient> out;
    if (!EnsureOpen()) {
        return out;
    }
    Statement s(db_, "SELECT id, name FROM patients ORDER BY name COLLATE NOCASE, id");
    while (s.Ok() && s.Step() == SQLITE_ROW) {
        out.push_back({s.Int(0), s.Text(1)});
    }
    return out;
}

std::optional<Patient> ResultsStore::FindPatient(const std::string& name)
{
    if (!EnsureOpen()) {
        return std::nullopt;
    }
    Statement s(db_, "SELECT id, name FROM patients WHERE name = ?1");
    if (s.Ok() && s.Bind(1, name).Step() == SQLITE_ROW) {
        return Patient{s.Int(0), s.Text(1)};
    }
    return std::nullopt;
}

std::optional<int64_t> ResultsStore::AddPatient(const std::string& name)
{
    if (name.empty() || !EnsureOpen()) {
        return std::nullopt;
    }
    Statement s(db_, "INSERT INTO patients(name) VALUES (?1)");
    if (!s.Ok() || s.Bind(1, name).Step() != SQLITE_DONE) {
        Fail("cannot add the patient");
        return std::nullopt;
    }
    return sqlite3_last_insert_rowid(db_);
}

bool ResultsStore::RenamePatient(int64_t id, const std::string& newName)
{
    if (newName.empty() || !EnsureOpen()) {
        return false;
    }
    Statement s(db_, "UPDATE patients SET name = ?1 WHERE id = ?2");
    if (!s.Ok() || s.Bind(1, newName).Bind(2, id).Step() != SQLITE_DONE) {
        return Fail("cannot rename the patient");
    }
    return sqlite3_changes(db_) == 1;
}

bool ResultsStore::AddTraining(const TrainingRecord& r, std::optional<int64_t> patientId, const std::string& moduleId)
{
    if (!EnsureOpen()) {
        return false;
    }
    if (!Exec("BEGIN IMMEDIATE")) {
        return Fail("cannot write to " + path_);
    }
    Statement s(db_,
                "INSERT INTO trainings(patient_id, module_id, StartTime, CzasPracy, PauseTime, HostValue1, "
                "HostValue2, LevelStart, LevelStop, Correct, Incorrect, Total, TimeExp, Pauses, SoundPlays, "
                "Corrections, Score, MinReaction, MaxReaction, MeanReaction, Script, Props, Percent, UsrBreak) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, "
                "?20, ?21, ?22, ?23, ?24)");
    bool ok = s.Ok();
    if (ok) {
        s.Bind(1, patientId).Bind(2, moduleId).Bind(3, r.StartTime).Bind(4, r.CzasPracy).Bind(5, r.PauseTime);
        s.Bind(6, int64_t{r.HostValue1}).Bind(7, int64_t{r.HostValue2}).Bind(8, int64_t{r.LevelStart});
        s.Bind(9, int64_t{r.LevelStop}).Bind(10, int64_t{r.Correct}).Bind(11, int64_t{r.Incorrect});
        s.Bind(12, int64_t{r.Total}).Bind(13, int64_t{r.TimeExp}).Bind(14, int64_t{r.Pauses});
        s.Bind(15, int64_t{r.SoundPlays}).Bind(16, int64_t{r.Corrections}).Bind(17, double{r.Score});
        s.Bind(18, double{r.MinReaction}).Bind(19, double{r.MaxReaction}).Bind(20, double{r.MeanReaction});
        s.Bind(21, r.Script).Bind(22, r.Props).Bind(23, r.Percent).Bind(24, int64_t{r.UsrBreak});
        ok = s.Step() == SQLITE_DONE;
    }
    if (!ok || !Exec("COMMIT")) {
        Fail("cannot write the training to " + path_);
        Exec("ROLLBACK");
        return false;
    }
    return true;
}

std::vector<StoredTraining> ResultsStore::Trainings(std::optional<int64_t> patientId)
{
    std::vector<StoredTraining> out;
    if (!EnsureOpen()) {
        return out;
    }
    const std::string sql = std::string("SELECT ") + kTrainingColumns + " FROM trainings" +
                            (patientId ? " WHERE patient_id = ?1" : "") + " ORDER BY StartTime, id";
    Statement s(db_, sql.c_str());
    if (patientId) {
        s.Bind(1, *patientId);
    }
    while (s.Ok() && s.Step() == SQLITE_ROW) {
        StoredTraining t;
        t.id = s.Int(0);
        if (!s.IsNull(1)) t.patientId = s.Int(1);
        t.moduleId = s.Text(2);
        TrainingRecord& r = t.record;
        r.StartTime = s.Double(3);
        r.CzasPracy = s.Double(4);
        r.PauseTime = s.Double(5);
        r.HostValue1 = static_cast<int32_t>(s.Int(6));
        r.HostValue2 = static_cast<int32_t>(s.Int(7));
        r.LevelStart = static_cast<int32_t>(s.Int(8));
        r.LevelStop = static_cast<int32_t>(s.Int(9));
        r.Correct = static_cast<int32_t>(s.Int(10));
        r.Incorrect = static_cast<int32_t>(s.Int(11));
        r.Total = static_cast<int32_t>(s.Int(12));
        r.TimeExp = static_cast<int32_t>(s.Int(13));
        r.Pauses = static_cast<int32_t>(s.Int(14));
        r.SoundPlays = static_cast<int32_t>(s.Int(15));
        r.Corrections = static_cast<int32_t>(s.Int(16));
        r.Score = static_cast<float>(s.Double(17));
        r.MinReaction = static_cast<float>(s.Double(18));
        r.MaxReaction = static_cast<float>(s.Double(19));
        r.MeanReaction = static_cast<float>(s.Double(20));
        r.Script = s.Text(21);
        r.Props = s.Text(22);
        r.Percent = s.Double(23);
        r.UsrBreak = static_cast<int>(s.Int(24));
        out.push_back(std::move(t));
    }
    return out;
}

std::optional<std::string> ResultsStore::LastProps(int64_t patientId)
{
    if (!EnsureOpen()) {
        return std::nullopt;
    }
    Statement s(db_, "SELECT Props FROM trainings WHERE patient_id = ?1 ORDER BY StartTime DESC, id DESC LIMIT 1");
    if (s.Ok() && s.Bind(1, patientId).Step() == SQLITE_ROW) {
        return s.Text(0);
    }
    return std::nullopt;
}

}  // namespace host
