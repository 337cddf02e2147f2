// The SQLite results store.
#include "results/SqliteResultsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <utility>

#include "common/AppDataFolder.h"
#include "platform/Files.h"
#include "results/OwnWordBounds.h"
#include "results/PrivateData.h"
#include "results/StoreCheck.h"
#include "results/TrainingColumns.h"

namespace host {

namespace {

// How long one statement waits for another program's lock, and how often a
// statement that still found the store busy is tried again: a host starting
// while others migrate or write waits for them rather than failing.
constexpr int kBusyTimeoutMs = 5000;
constexpr int kBusyRetries = 4;
// The day's backup is made when the newest one is older than this.
constexpr auto kBackupAge = std::chrono::hours(24);
// The backup copies this many pages at a time, letting writers in between.
constexpr int kBackupPagesPerStep = 256;
// What HeaderOrSchemaProblem answers when another program holds the file.
const std::string kBusy = "busy";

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
    Statement& Bind(int i, const std::vector<uint8_t>& v)
    {
        // A zero-length blob, never NULL, for an empty one.
        sqlite3_bind_blob64(stmt_, i, v.empty() ? "" : static_cast<const void*>(v.data()), v.size(), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, std::nullopt_t)
    {
        sqlite3_bind_null(stmt_, i);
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
    int Step() { return stmt_ != nullptr ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    double Double(int c) const { return sqlite3_column_double(stmt_, c); }
    int64_t Int(int c) const { return sqlite3_column_int64(stmt_, c); }
    bool IsNull(int c) const { return sqlite3_column_type(stmt_, c) == SQLITE_NULL; }
    std::vector<uint8_t> Blob(int c) const
    {
        const auto* b = static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, c));
        return b ? std::vector<uint8_t>(b, b + sqlite3_column_bytes(stmt_, c)) : std::vector<uint8_t>();
    }
    std::string Text(int c) const
    {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(stmt_, c))) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool IsBusy(int rc)
{
    return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
}
bool IsDamage(int rc)
{
    return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB;
}
/// A write the file will never take as it is (a constraint, a value too big
/// or of the wrong kind), unlike a busy, full or failing disk.
bool IsRefusal(int rc)
{
    return (rc & 0xFF) == SQLITE_CONSTRAINT || (rc & 0xFF) == SQLITE_TOOBIG || (rc & 0xFF) == SQLITE_MISMATCH;
}

/// Creates an empty file that only its owner may use, for SQLite to make a
/// database in: SQLite gives a new database file the umask's mode, and its
/// journal the database file's.
void CreatePrivateDatabaseFile(const std::string& path)
{
    if (platform::FileExists(path)) return;
    const int fd = platform::OpenPrivateFile(path, O_RDWR);
    if (fd >= 0) ::close(fd);
}

/// The SQL function the migration uses to fill in the names' comparison form.
void NameKeyFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const std::string key = NameKey(text ? text : "");
    sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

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
    // 3: a stable identity per patient, names compared without letter case,
    // the patient last in use, and each result's own id.
    "ALTER TABLE patients ADD COLUMN uid TEXT;"
    "ALTER TABLE patients ADD COLUMN name_key TEXT;"
    "ALTER TABLE patients ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0;"
    "UPDATE patients SET uid = lower(hex(randomblob(16))), name_key = tarnilo_name_key(name),"
    "  last_used = COALESCE((SELECT MAX(t.id) FROM trainings t WHERE t.patient_id = patients.id), 0);"
    "CREATE UNIQUE INDEX patients_by_uid ON patients(uid);"
    "CREATE INDEX patients_by_name_key ON patients(name_key);"
    "ALTER TABLE trainings ADD COLUMN result_id TEXT;"
    "CREATE UNIQUE INDEX trainings_by_result ON trainings(result_id);",
    // 4: the store's own identity, which journal entries name.
    "CREATE TABLE store_identity (id TEXT NOT NULL);"
    "INSERT INTO store_identity(id) VALUES (lower(hex(randomblob(16))));",
    // 5: the clinic's identifier of a patient and the therapist's note.
    "ALTER TABLE patients ADD COLUMN code TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE patients ADD COLUMN note TEXT NOT NULL DEFAULT '';",
    // 6: patients archived, hidden from the chooser with their results kept.
    "ALTER TABLE patients ADD COLUMN archived INTEGER NOT NULL DEFAULT 0;",
    // 7: the history read a page at a time in its order (start, then id),
    // a patient's and everyone's.
    "DROP INDEX IF EXISTS trainings_by_patient;"
    "CREATE INDEX IF NOT EXISTS trainings_by_patient_start ON trainings(patient_id, StartTime, id);"
    "CREATE INDEX IF NOT EXISTS trainings_by_start ON trainings(StartTime, id);",
    // 8: a patient's own words (unique by their comparison form, as the
    // exercise judges letters without case), the patient's choice of
    // material, and the material each training used (the standard one
    // before).
    "CREATE TABLE own_words ("
    "  id INTEGER PRIMARY KEY,"
    "  patient_id INTEGER NOT NULL REFERENCES patients(id) ON DELETE CASCADE,"
    "  word TEXT NOT NULL, word_key TEXT NOT NULL,"
    "  association TEXT NOT NULL DEFAULT '',"
    "  level INTEGER NOT NULL CHECK (level BETWEEN 1 AND 43),"
    "  category INTEGER CHECK (category BETWEEN 0 AND 26),"
    "  picture BLOB NOT NULL, picture_width INTEGER NOT NULL, picture_height INTEGER NOT NULL,"
    "  recording BLOB NOT NULL, recording_ms INTEGER NOT NULL,"
    "  UNIQUE (patient_id, word_key));"
    "ALTER TABLE patients ADD COLUMN material TEXT NOT NULL DEFAULT 'standard';"
    "ALTER TABLE trainings ADD COLUMN Material TEXT NOT NULL DEFAULT 'standard';",
};
static_assert(std::size(kMigrations) == SqliteResultsStore::kSchemaVersion);

void BindField(Statement& s, int i, const TrainingRecord& r, const ResultField& field)
{
    WithField(r, field, [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
            s.Bind(i, value);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            s.Bind(i, int64_t{value});
        } else {
            s.Bind(i, double{value});
        }
    });
}

void ReadField(const Statement& s, int c, TrainingRecord& r, const ResultField& field)
{
    WithField(r, field, [&](auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
            value = s.Text(c);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            value = static_cast<int32_t>(s.Int(c));
        } else {
            value = static_cast<T>(s.Double(c));
        }
    });
}

/// The training in the statement's row, read in TrainingColumns' order.
StoredTraining TrainingOf(const Statement& s)
{
    StoredTraining t;
    t.id = s.Int(0);
    if (!s.IsNull(1)) t.patientId = s.Int(1);
    t.moduleId = s.Text(2);
    int c = kFirstFieldColumn;
    for (const ResultField& field : ResultFields()) ReadField(s, c++, t.record, field);
    t.resultId = s.Text(c);
    return t;
}

}  // namespace

SqliteResultsStore::SqliteResultsStore(std::string path, std::ostream& log) : path_(std::move(path)), log_(log) {}

SqliteResultsStore::~SqliteResultsStore()
{
    Close();
}

std::string SqliteResultsStore::FileIn(const std::string& dataDir)
{
    return platform::JoinPath(dataDir, "tarnilo.sqlite");
}

bool SqliteResultsStore::Exists() const
{
    return platform::FileExists(path_);
}

std::string SqliteResultsStore::DefaultDataDir()
{
    const std::string base = XdgDataHome();
    return base.empty() ? std::string("tarnilo") : platform::JoinPath(base, "tarnilo");
}

bool SqliteResultsStore::Fail(const std::string& what)
{
    error_ = what;
    if (db_ != nullptr && sqlite3_errcode(db_) != SQLITE_OK) {
        error_ += std::string(": ") + sqlite3_errmsg(db_);
    }
    return false;
}

void SqliteResultsStore::Close()
{
    if (db_ != nullptr) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool SqliteResultsStore::Exec(const char* sql)
{
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt <= kBusyRetries; ++attempt) {
        rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (!IsBusy(rc)) break;
    }
    return rc == SQLITE_OK;
}

bool SqliteResultsStore::Begin()
{
    return Exec("BEGIN IMMEDIATE");
}

bool SqliteResultsStore::Commit()
{
    // On failure the caller abandons the transaction (a failed commit may
    // have rolled it back already).
    return Exec("COMMIT");
}

bool SqliteResultsStore::FileStillOurs() const
{
    struct stat st {};
    return ::stat(path_.c_str(), &st) == 0 && static_cast<uint64_t>(st.st_dev) == device_ &&
           static_cast<uint64_t>(st.st_ino) == inode_;
}

bool SqliteResultsStore::OpenFile(int flags)
{
    Close();
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Fail("cannot open " + path_);
        Close();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    sqlite3_create_function(db_, "tarnilo_name_key", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, NameKeyFunction,
                            nullptr, nullptr);
    return true;
}

bool SqliteResultsStore::Open()
{
    error_.clear();
    storeId_.clear();
    problem_ = StoreProblem::None;
    readComplete_ = true;
    const auto folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) {
        platform::CreatePrivateFolders(folder.string());
    }
    KeepFilesPrivate();
    auto unavailable = [this] {
        problem_ = StoreProblem::Unavailable;
        Close();
        return false;
    };
    if (platform::FileExists(path_) && ::access(path_.c_str(), W_OK) != 0) {
        // Told at once rather than at the first result; read as it stands.
        error_ = path_ + " cannot be written (no rights to it)";
        problem_ = StoreProblem::Unavailable;
        if (!OpenFile(SQLITE_OPEN_READONLY)) Close();
        ReadStoreId();
        return false;
    }
    CreatePrivateDatabaseFile(path_);
    if (!OpenFile(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        return unavailable();
    }
    // A version that cannot be read is an error, never version 0: taking it
    // for an empty file would run the migrations over a store in use.
    std::optional<int> version;
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt <= kBusyRetries && !version; ++attempt) {
        Statement s(db_, "PRAGMA user_version");
        rc = s.Step();
        if (rc == SQLITE_ROW) version = static_cast<int>(s.Int(0));
        if (!IsBusy(rc) && !version) break;
    }
    bool damaged = false;
    if (!version) {
        if (!IsDamage(rc)) {
            Fail("cannot read the schema version of " + path_);
            return unavailable();
        }
        damaged = true;
        Fail(path_ + " is not a sound database");
    } else {
        // The header and the schema, which every read needs, are checked
        // now; the pages are read whole by CheckWhole (off the start: a
        // year's file takes a third of a second).
        const std::string problem = HeaderOrSchemaProblem();
        if (!problem.empty()) {
            if (problem == kBusy) {
                Fail("cannot check " + path_);
                return unavailable();
            }
            damaged = true;
            error_ = path_ + " is damaged: " + problem;
        }
    }
    if (damaged) {
        TakeDamage(error_);
        return false;
    }
    if (*version > kSchemaVersion) {
        problem_ = StoreProblem::Newer;
        error_ = path_ + " was written by a newer program (schema " + std::to_string(*version) + ")";
        Close();
        return false;
    }
    // The rollback journal, not WAL: with WAL, committed trainings live in
    // the -wal file beside the store until a checkpoint, so a store copied,
    // moved, replaced or restored as one file (as people and backup tools
    // do) loses them or has them applied to the other file; the fault
    // harness's "store replaced while running" showed both. A file left in
    // WAL mode is turned back.
    Exec("PRAGMA journal_mode=DELETE");
    if (*version < kSchemaVersion) {
        if (*version > 0) Backup();  // before the schema changes
        if (!Migrate()) {
            return unavailable();
        }
    }
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        Fail("cannot find " + path_ + " after opening it");
        return unavailable();
    }
    device_ = static_cast<uint64_t>(st.st_dev);
    inode_ = static_cast<uint64_t>(st.st_ino);
    ReadStoreId();
    NoteCheck(false);
    return problem_ == StoreProblem::None;
}

std::string SqliteResultsStore::HeaderOrSchemaProblem()
{
    int64_t pages = 0, pageSize = 0;
    for (auto [pragma, value] : {std::pair{"PRAGMA page_count", &pages}, std::pair{"PRAGMA page_size", &pageSize}}) {
        Statement s(db_, pragma);
        const int rc = s.Step();
        if (rc != SQLITE_ROW) return IsBusy(rc) ? kBusy : std::string(sqlite3_errmsg(db_));
        *value = s.Int(0);
    }
    // A file shorter than its header says was cut off.
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path_, ec);
    if (!ec && static_cast<int64_t>(bytes) < pages * pageSize) {
        return "the file is shorter than its header says (" + std::to_string(bytes) + " of " +
               std::to_string(pages * pageSize) + " bytes)";
    }
    Statement schema(db_, "SELECT type, name, tbl_name, rootpage, sql FROM sqlite_master");
    int rc = schema.Step();
    while (rc == SQLITE_ROW) rc = schema.Step();
    if (rc != SQLITE_DONE) return IsBusy(rc) ? kBusy : std::string(sqlite3_errmsg(db_));
    return {};
}

bool SqliteResultsStore::CheckWhole()
{
    if (db_ == nullptr || problem_ != StoreProblem::None) return problem_ != StoreProblem::Damaged;
    // The quick check reads every page. A busy store is not damage: it is
    // checked on the next start.
    std::string verdict;
    int rc = SQLITE_BUSY;
    for (int attempt = 0; attempt <= kBusyRetries && IsBusy(rc); ++attempt) {
        verdict.clear();
        Statement check(db_, "PRAGMA quick_check");
        rc = check.Step();
        while (rc == SQLITE_ROW) {
            verdict += (verdict.empty() ? "" : "; ") + check.Text(0);
            rc = check.Step();
        }
    }
    if (IsBusy(rc)) return true;
    if (rc != SQLITE_DONE || verdict != "ok") {
        TakeDamage(path_ + " is damaged: " + (verdict.empty() ? std::string(sqlite3_errmsg(db_)) : verdict));
        return false;
    }
    checkedWhole_ = true;
    // Only a sound store is backed up: a good backup is never replaced by a damaged copy.
    BackupIfDue();
    return true;
}

void SqliteResultsStore::ReleaseMemory()
{
    if (db_ != nullptr) sqlite3_db_release_memory(db_);
}

void SqliteResultsStore::TakeDamage(const std::string& why)
{
    // Read-only: what can be read is shown, nothing is written into it.
    if (!OpenFile(SQLITE_OPEN_READONLY)) Close();
    problem_ = StoreProblem::Damaged;
    readComplete_ = false;
    ReadStoreId();
    error_ = why;
}

void SqliteResultsStore::NoteCheck(bool wait)
{
    if (!check_ || problem_ == StoreProblem::Damaged) return;
    if (wait) check_->Wait();
    if (!check_->Done()) return;
    if (check_->FoundDamage()) {
        TakeDamage(check_->Why());
    } else {
        checkedWhole_ = true;
    }
    if (const auto used = std::exchange(usedLater_, std::nullopt); used && problem_ == StoreProblem::None) {
        MarkUsed(*used);
    }
}

void SqliteResultsStore::ReadStoreId()
{
    if (db_ == nullptr) return;
    Statement s(db_, "SELECT id FROM store_identity LIMIT 1");
    if (s.Ok() && s.Step() == SQLITE_ROW) storeId_ = s.Text(0);
}

bool SqliteResultsStore::EnsureOpen()
{
    NoteCheck(false);
    if (db_ != nullptr && (problem_ != StoreProblem::None || FileStillOurs())) {
        return true;
    }
    Open();
    return db_ != nullptr;
}

bool SqliteResultsStore::EnsureWritable()
{
    // Nothing is written before the whole file was found sound.
    NoteCheck(true);
    if (db_ != nullptr && problem_ == StoreProblem::None && FileStillOurs()) {
        return true;
    }
    if (db_ != nullptr && problem_ == StoreProblem::Damaged) {
        error_ = path_ + " is damaged: it is open for reading only";
        return false;
    }
    // Closed, replaced, or not writable before: tried afresh.
    return Open();
}

std::optional<int> SqliteResultsStore::SchemaVersion()
{
    if (db_ == nullptr) {
        return std::nullopt;
    }
    Statement s(db_, "PRAGMA user_version");
    if (s.Step() != SQLITE_ROW) {
        Fail("cannot read the schema version of " + path_);
        return std::nullopt;
    }
    return static_cast<int>(s.Int(0));
}

bool SqliteResultsStore::Migrate()
{
    // One immediate transaction for all steps: of several hosts starting
    // together one migrates, the others wait and then find it done.
    if (!Begin()) {
        return Fail("cannot update the schema of " + path_);
    }
    std::optional<int> now;
    {
        // Finished before the steps: a statement under way keeps a step from dropping an index.
        Statement s(db_, "PRAGMA user_version");
        if (s.Step() == SQLITE_ROW) now = static_cast<int>(s.Int(0));
    }
    if (!now) {
        return Abandon("cannot read the schema version of " + path_);
    }
    for (int v = *now; v < kSchemaVersion; ++v) {
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(v + 1);
        if (sqlite3_exec(db_, kMigrations[v], nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(db_, setVersion.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            return Abandon("cannot update the schema of " + path_ + " to version " + std::to_string(v + 1));
        }
    }
    if (!Commit()) {
        return Abandon("cannot update the schema of " + path_);
    }
    return true;
}

bool SqliteResultsStore::Backup()
{
    if (db_ == nullptr || problem_ == StoreProblem::Damaged) {
        return false;
    }
    const std::string newest = BackupOf(path_);
    // Of this process's own: the start's check and a store of another thread may both back up.
    static std::atomic<int> copies{0};
    const std::string temp = newest + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++copies);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    CreatePrivateDatabaseFile(temp);
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (ok) {
        // In steps: between them the store is free for writers (another
        // program's write makes the copy start again).
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        int rc = backup != nullptr ? SQLITE_OK : SQLITE_ERROR;
        for (int busy = 0; rc == SQLITE_OK || (IsBusy(rc) && busy < kBusyTimeoutMs / 10);) {
            rc = sqlite3_backup_step(backup, kBackupPagesPerStep);
            if (IsBusy(rc)) {
                ++busy;
                sqlite3_sleep(10);
            }
        }
        ok = rc == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    ok = sqlite3_close(copy) == SQLITE_OK && ok;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    for (int g = kBackupGenerations - 1; g >= 1; --g) {
        const std::string from = g == 1 ? newest : newest + "." + std::to_string(g - 1);
        if (platform::FileExists(from)) std::filesystem::rename(from, newest + "." + std::to_string(g), ec);
    }
    std::filesystem::rename(temp, newest, ec);
    return !ec;
}

void SqliteResultsStore::KeepFilesPrivate()
{
    // The side files follow the store file's mode when SQLite makes them;
    // ones an older version left open are tightened too.
    for (const char* side : {"", "-journal", "-wal", "-shm"}) KeepToOwner(path_ + side, log_);
    const std::string newest = BackupOf(path_);
    KeepToOwner(newest, log_);
    for (int g = 1; g < kBackupGenerations; ++g) KeepToOwner(newest + "." + std::to_string(g), log_);
}

void SqliteResultsStore::BackupIfDue()
{
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(BackupOf(path_), ec);
    if (!ec && std::filesystem::file_time_type::clock::now() - written < kBackupAge) {
        return;
    }
    // An empty store has nothing worth keeping.
    Statement s(db_, "SELECT EXISTS (SELECT 1 FROM patients) OR EXISTS (SELECT 1 FROM trainings)");
    if (s.Step() == SQLITE_ROW && s.Int(0) != 0) {
        Backup();
    }
}

std::vector<Patient> SqliteResultsStore::Patients()
{
    std::vector<Patient> out;
    readComplete_ = EnsureOpen();
    if (!readComplete_) {
        return out;
    }
    Statement s(db_, "SELECT id, name, uid, archived FROM patients ORDER BY name_key, id");
    int rc = s.Step();
    for (; rc == SQLITE_ROW; rc = s.Step()) {
        out.push_back({s.Int(0), s.Text(1), s.Text(2), s.Int(3) != 0});
    }
    if (rc != SQLITE_DONE || problem_ == StoreProblem::Damaged) {
        readComplete_ = false;
        if (rc != SQLITE_DONE) Fail("cannot read the patients from " + path_);
    }
    return out;
}

std::optional<Patient> SqliteResultsStore::PatientWhere(const char* where, const std::string& value)
{
    // Inside a transaction the connection stays the one it began on.
    readComplete_ = (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) || EnsureOpen();
    if (!readComplete_) {
        return std::nullopt;
    }
    // Of two old patients whose names differ only in case, the first added.
    const std::string sql = std::string("SELECT id, name, uid, archived FROM patients WHERE ") + where +
                            " ORDER BY id LIMIT 1";
    Statement s(db_, sql.c_str());
    s.Bind(1, value);
    const int rc = s.Step();
    if (rc == SQLITE_ROW) {
        return Patient{s.Int(0), s.Text(1), s.Text(2), s.Int(3) != 0};
    }
    if (rc != SQLITE_DONE) {
        readComplete_ = false;
        Fail("cannot read the patients from " + path_);
    }
    return std::nullopt;
}

std::optional<Patient> SqliteResultsStore::FindPatient(const std::string& name)
{
    return PatientWhere("name_key = ?1", NameKey(name));
}

std::optional<Patient> SqliteResultsStore::FindPatientByUid(const std::string& uid)
{
    return PatientWhere("uid = ?1", uid);
}

std::optional<int64_t> SqliteResultsStore::AddPatient(const std::string& name)
{
    if (NameKey(name).empty() || !EnsureWritable()) {
        return std::nullopt;
    }
    if (!Begin()) {
        Fail("cannot write to " + path_);
        return std::nullopt;
    }
    // Looked up in the same transaction: two programs adding one name add one patient.
    const auto taken = FindPatient(name);
    const auto id = !taken && readComplete_ ? InsertPatient({NewUid(), name}) : std::nullopt;
    if (!id || !Commit()) {
        Abandon(taken ? "the name is taken in " + path_ : "cannot add the patient to " + path_);
        return std::nullopt;
    }
    return id;
}

std::optional<int64_t> SqliteResultsStore::InsertPatient(const PatientIdentity& patient)
{
    Statement s(db_,
                "INSERT INTO patients(name, uid, name_key, last_used) "
                "VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(last_used), 0) + 1 FROM patients))");
    if (s.Bind(1, patient.name).Bind(2, patient.uid).Bind(3, NameKey(patient.name)).Step() != SQLITE_DONE) {
        return std::nullopt;
    }
    return sqlite3_last_insert_rowid(db_);
}

void SqliteResultsStore::Rollback()
{
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqliteResultsStore::Abandon(const std::string& what)
{
    Fail(what);
    Rollback();
    return false;
}

std::optional<Patient> SqliteResultsStore::EnsurePatient(const PatientIdentity& patient)
{
    if (Store(PendingResult::PatientOnly(patient)) != StoreOutcome::Stored) {
        return std::nullopt;
    }
    auto found = FindPatientByUid(patient.uid);
    return found ? found : FindPatient(patient.name);
}

bool SqliteResultsStore::RenamePatient(int64_t id, const std::string& newName)
{
    if (NameKey(newName).empty() || !EnsureWritable()) {
        return false;
    }
    if (!Begin()) {
        return Fail("cannot write to " + path_);
    }
    const auto other = FindPatient(newName);
    bool ok = readComplete_ && (!other || other->id == id);
    if (ok) {
        Statement s(db_, "UPDATE patients SET name = ?1, name_key = ?2 WHERE id = ?3");
        ok = s.Bind(1, newName).Bind(2, NameKey(newName)).Bind(3, id).Step() == SQLITE_DONE &&
             sqlite3_changes(db_) == 1;
    }
    if (!ok || !Commit()) {
        return Abandon("cannot rename the patient in " + path_);
    }
    return true;
}

bool SqliteResultsStore::SetArchived(int64_t id, bool archived)
{
    if (!EnsureWritable()) {
        return false;
    }
    Statement s(db_, "UPDATE patients SET archived = ?1 WHERE id = ?2");
    if (s.Bind(1, int64_t{archived ? 1 : 0}).Bind(2, id).Step() != SQLITE_DONE) {
        return Fail("cannot archive or restore the patient in " + path_);
    }
    return sqlite3_changes(db_) == 1;
}

void SqliteResultsStore::MarkUsed(int64_t patientId)
{
    // Noted once the file is found sound: the choice never waits for the
    // check, and nothing is written into a file that may be damaged.
    if (check_ && !check_->Done() && problem_ == StoreProblem::None) {
        usedLater_ = patientId;
        return;
    }
    if (!EnsureWritable()) {
        return;
    }
    Statement s(db_,
                "UPDATE patients SET last_used = (SELECT COALESCE(MAX(last_used), 0) + 1 FROM patients) "
                "WHERE id = ?1");
    if (s.Bind(1, patientId).Step() != SQLITE_DONE) {
        Fail("cannot write to " + path_);
    }
}

std::optional<int64_t> SqliteResultsStore::LastUsedPatient()
{
    if (!EnsureOpen()) {
        return std::nullopt;
    }
    Statement s(db_, "SELECT id FROM patients ORDER BY last_used DESC, id DESC LIMIT 1");
    if (s.Step() == SQLITE_ROW) {
        return s.Int(0);
    }
    return std::nullopt;
}

StoreOutcome SqliteResultsStore::Store(const PendingResult& result)
{
    if (!EnsureWritable()) {
        return StoreOutcome::Failed;
    }
    if (!Begin()) {
        Fail("cannot write to " + path_);
        return StoreOutcome::Failed;
    }
    auto failed = [this](const std::string& what) {
        const bool refused = IsRefusal(sqlite3_errcode(db_));
        Abandon(what);
        return refused ? StoreOutcome::Refused : StoreOutcome::Failed;
    };
    if (result.record) {
        Statement seen(db_, "SELECT 1 FROM trainings WHERE result_id = ?1");
        const int rc = seen.Bind(1, result.resultId).Step();
        if (rc == SQLITE_ROW) {
            Rollback();
            return StoreOutcome::AlreadyStored;
        }
        if (rc != SQLITE_DONE) return failed("cannot read " + path_);
    }
    // The patient in the same transaction: by identity, else by name (the
    // same person added again after the file was replaced), else added.
    std::optional<Patient> patient = FindPatientByUid(result.patient.uid);
    if (!patient && readComplete_) patient = FindPatient(result.patient.name);
    if (!readComplete_) return failed("cannot read the patients from " + path_);
    if (!patient) {
        if (NameKey(result.patient.name).empty() || result.patient.uid.empty()) {
            Abandon("a result without its patient is not stored");
            return StoreOutcome::Refused;
        }
        const auto id = InsertPatient(result.patient);
        if (!id) return failed("cannot add the patient to " + path_);
        patient = Patient{*id, result.patient.name, result.patient.uid};
    }
    Statement used(db_,
                   "UPDATE patients SET last_used = (SELECT COALESCE(MAX(last_used), 0) + 1 FROM patients) "
                   "WHERE id = ?1");
    if (used.Bind(1, patient->id).Step() != SQLITE_DONE) return failed("cannot write to " + path_);
    if (result.record) {
        const TrainingRecord& r = *result.record;
        Statement s(db_, TrainingInsert('?').c_str());
        s.Bind(1, patient->id).Bind(2, result.moduleId);
        int i = 3;
        for (const ResultField& field : ResultFields()) BindField(s, i++, r, field);
        s.Bind(i, result.resultId);
        if (s.Step() != SQLITE_DONE) return failed("cannot write the training to " + path_);
    }
    if (!Commit()) {
        return failed("cannot write the training to " + path_);
    }
    // A store running for days makes its backup of the day too, once the
    // file was found sound.
    if (checkedWhole_) BackupIfDue();
    return StoreOutcome::Stored;
}

bool SqliteResultsStore::AddTraining(const TrainingRecord& record, std::optional<int64_t> patientId,
                                     const std::string& moduleId)
{
    if (!patientId) {
        return Fail("a training without its patient is not stored");
    }
    const auto patient = PatientWhere("id = ?1", std::to_string(*patientId));
    if (!patient) {
        return Fail("there is no patient " + std::to_string(*patientId) + " in " + path_);
    }
    return Store(PendingResult::Of(record, {patient->uid, patient->name}, moduleId)) == StoreOutcome::Stored;
}

std::vector<StoredTraining> SqliteResultsStore::Trainings(std::optional<int64_t> patientId)
{
    std::vector<StoredTraining> out;
    readComplete_ = EnsureOpen();
    if (!readComplete_) {
        return out;
    }
    const std::string sql = "SELECT " + TrainingColumns() + " FROM trainings" +
                            (patientId ? " WHERE patient_id = ?1" : "") + " ORDER BY StartTime, id";
    Statement s(db_, sql.c_str());
    if (patientId) {
        s.Bind(1, *patientId);
    }
    int rc = s.Step();
    for (; rc == SQLITE_ROW; rc = s.Step()) {
        StoredTraining t = TrainingOf(s);
        out.push_back(std::move(t));
    }
    if (rc != SQLITE_DONE || problem_ == StoreProblem::Damaged) {
        readComplete_ = false;
        if (rc != SQLITE_DONE) Fail("cannot read the trainings from " + path_);
    }
    return out;
}

std::optional<PatientDetails> SqliteResultsStore::ReadPatientDetails(int64_t patientId)
{
    readComplete_ = EnsureOpen();
    if (!readComplete_) {
        return std::nullopt;
    }
    Statement s(db_, "SELECT code, note, material FROM patients WHERE id = ?1");
    const int rc = s.Bind(1, patientId).Step();
    if (rc == SQLITE_ROW) {
        // A choice this program does not know (a newer one's) trains with the standard material.
        return PatientDetails{s.Text(0), s.Text(1), ParseMaterial(s.Text(2)).value_or(MaterialChoice::Standard)};
    }
    if (rc != SQLITE_DONE) {
        readComplete_ = false;
        Fail("cannot read the patients from " + path_);
    }
    return std::nullopt;
}

bool SqliteResultsStore::WritePatientDetails(int64_t patientId, const PatientDetails& details)
{
    if (!EnsureWritable()) {
        return false;
    }
    Statement s(db_, "UPDATE patients SET code = ?1, note = ?2, material = ?3 WHERE id = ?4");
    s.Bind(1, details.code).Bind(2, details.note).Bind(3, std::string(MaterialName(details.material)));
    if (s.Bind(4, patientId).Step() != SQLITE_DONE) {
        return Fail("cannot write the patient's note to " + path_);
    }
    return sqlite3_changes(db_) == 1;
}

std::optional<std::string> SqliteResultsStore::LastProps(int64_t patientId)
{
    readComplete_ = EnsureOpen();
    if (!readComplete_) {
        return std::nullopt;
    }
    Statement s(db_, "SELECT Props FROM trainings WHERE patient_id = ?1 ORDER BY StartTime DESC, id DESC LIMIT 1");
    const int rc = s.Bind(1, patientId).Step();
    if (rc == SQLITE_ROW) {
        return s.Text(0);
    }
    if (rc != SQLITE_DONE) {
        readComplete_ = false;
        Fail("cannot read the trainings from " + path_);
    }
    return std::nullopt;
}

bool SqliteResultsStore::EachTraining(std::optional<int64_t> patientId, const TrainingVisitor& visit)
{
    readComplete_ = EnsureOpen();
    if (!readComplete_) {
        return false;
    }
    // One statement stepped row by row: a row is handed on as it is read.
    const std::string sql = "SELECT " + TrainingColumns() + " FROM trainings" +
                            (patientId ? " WHERE patient_id = ?1" : "") + " ORDER BY StartTime, id";
    Statement s(db_, sql.c_str());
    if (patientId) s.Bind(1, *patientId);
    int rc = s.Step();
    bool stopped = false;
    for (; rc == SQLITE_ROW; rc = s.Step()) {
        StoredTraining t = TrainingOf(s);
        if (!visit(t)) {
            stopped = true;
            break;
        }
    }
    if (!stopped && (rc != SQLITE_DONE || problem_ == StoreProblem::Damaged)) {
        readComplete_ = false;
        if (rc != SQLITE_DONE) Fail("cannot read the trainings from " + path_);
    }
    return !stopped && readComplete_;
}

std::vector<StoredTraining> SqliteResultsStore::TrainingsPage(int64_t patientId, const TrainingPage& page)
{
    std::vector<StoredTraining> out;
    readComplete_ = EnsureOpen();
    if (!readComplete_) {
        return out;
    }
    // Served by trainings_by_patient_start in either direction.
    const bool newer = page.from == TrainingPage::From::NewerThan;
    std::string sql = "SELECT " + PageColumns() + " FROM trainings WHERE patient_id = ?1";
    if (page.from == TrainingPage::From::OlderThan) sql += " AND (StartTime, id) < (?2, ?3)";
    if (newer) sql += " AND (StartTime, id) > (?2, ?3)";
    sql += newer ? " ORDER BY StartTime, id" : " ORDER BY StartTime DESC, id DESC";
    sql += " LIMIT ?4 OFFSET ?5";
    Statement s(db_, sql.c_str());
    s.Bind(1, patientId).Bind(2, page.edge.startTime).Bind(3, page.edge.id).Bind(4, page.limit);
    s.Bind(5, page.from == TrainingPage::From::Position ? page.position : int64_t{0});
    int rc = s.Step();
    for (; rc == SQLITE_ROW; rc = s.Step()) out.push_back(TrainingOf(s));
    if (rc != SQLITE_DONE || problem_ == StoreProblem::Damaged) {
        readComplete_ = false;
        if (rc != SQLITE_DONE) Fail("cannot read the trainings from " + path_);
    }
    if (newer) std::reverse(out.begin(), out.end());
    return out;
}

std::optional<int64_t> SqliteResultsStore::TrainingCount(int64_t patientId)
{
    readComplete_ = EnsureOpen();
    if (!readComplete_) {
        return std::nullopt;
    }
    Statement s(db_, "SELECT COUNT(*) FROM trainings WHERE patient_id = ?1");
    if (s.Bind(1, patientId).Step() != SQLITE_ROW) {
        readComplete_ = false;
        Fail("cannot read the trainings from " + path_);
        return std::nullopt;
    }
    return s.Int(0);
}

std::vector<OwnWord> SqliteResultsStore::OwnWords(int64_t patientId)
{
    std::vector<OwnWord> out;
    readComplete_ = EnsureOpen();
    if (!readComplete_) {
        return out;
    }
    Statement s(db_,
                "SELECT word, association, level, category, picture, picture_width, picture_height, recording, "
                "recording_ms FROM own_words WHERE patient_id = ?1 ORDER BY word_key, id");
    s.Bind(1, patientId);
    int rc = s.Step();
    for (; rc == SQLITE_ROW; rc = s.Step()) {
        OwnWord w;
        w.word = s.Text(0);
        w.association = s.Text(1);
        w.level = static_cast<int>(s.Int(2));
        if (!s.IsNull(3)) w.category = static_cast<int>(s.Int(3));
        w.picture = s.Blob(4);
        w.pictureWidth = static_cast<int>(s.Int(5));
        w.pictureHeight = static_cast<int>(s.Int(6));
        w.recording = s.Blob(7);
        w.recordingMs = s.Int(8);
        out.push_back(std::move(w));
    }
    if (rc != SQLITE_DONE || problem_ == StoreProblem::Damaged) {
        readComplete_ = false;
        if (rc != SQLITE_DONE) Fail("cannot read the own words from " + path_);
    }
    return out;
}

bool SqliteResultsStore::SaveOwnWord(int64_t patientId, const OwnWord& word, const std::string& replacing)
{
    if (const std::string problem = OwnWordStoreProblem(word); !problem.empty()) {
        error_ = "the word is not stored: " + problem;
        return false;
    }
    if (!EnsureWritable()) {
        return false;
    }
    if (!Begin()) {
        return Fail("cannot write to " + path_);
    }
    const std::string key = NameKey(word.word);
    const std::string oldKey = NameKey(replacing.empty() ? word.word : replacing);
    Statement patient(db_, "SELECT 1 FROM patients WHERE id = ?1");
    if (patient.Bind(1, patientId).Step() != SQLITE_ROW) {
        return Abandon("there is no patient " + std::to_string(patientId) + " in " + path_);
    }
    if (key != oldKey) {
        Statement taken(db_, "SELECT 1 FROM own_words WHERE patient_id = ?1 AND word_key = ?2");
        const int rc = taken.Bind(1, patientId).Bind(2, key).Step();
        if (rc == SQLITE_ROW) return Abandon("the patient has the word \"" + word.word + "\" already");
        if (rc != SQLITE_DONE) return Abandon("cannot read the own words from " + path_);
    }
    Statement remove(db_, "DELETE FROM own_words WHERE patient_id = ?1 AND word_key = ?2");
    if (remove.Bind(1, patientId).Bind(2, oldKey).Step() != SQLITE_DONE) {
        return Abandon("cannot write the word to " + path_);
    }
    Statement insert(db_,
                     "INSERT INTO own_words(patient_id, word, word_key, association, level, category, picture, "
                     "picture_width, picture_height, recording, recording_ms) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    insert.Bind(1, patientId).Bind(2, word.word).Bind(3, key).Bind(4, word.association);
    insert.Bind(5, int64_t{word.level});
    if (word.category) {
        insert.Bind(6, int64_t{*word.category});
    } else {
        insert.Bind(6, std::nullopt);
    }
    insert.Bind(7, word.picture).Bind(8, int64_t{word.pictureWidth}).Bind(9, int64_t{word.pictureHeight});
    insert.Bind(10, word.recording).Bind(11, word.recordingMs);
    if (insert.Step() != SQLITE_DONE || !Commit()) {
        return Abandon("cannot write the word to " + path_);
    }
    return true;
}

bool SqliteResultsStore::RemoveOwnWord(int64_t patientId, const std::string& word)
{
    if (!EnsureWritable()) {
        return false;
    }
    Statement s(db_, "DELETE FROM own_words WHERE patient_id = ?1 AND word_key = ?2");
    if (s.Bind(1, patientId).Bind(2, NameKey(word)).Step() != SQLITE_DONE) {
        return Fail("cannot remove the word from " + path_);
    }
    if (sqlite3_changes(db_) != 1) {
        error_ = "the patient has no word \"" + word + "\" in " + path_;
        return false;
    }
    return true;
}

}  // namespace host
