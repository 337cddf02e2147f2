// The PostgreSQL results store.
#include "results/PgResultsStore.h"

#include <libpq-fe.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>
#include <type_traits>

#include "results/OwnWordBounds.h"
#include "results/TrainingColumns.h"

namespace host {

namespace {

// Waits that end a call to a dead server within seconds: the connect, the
// TCP keepalives of an idle connection, data unacknowledged on the wire
// (milliseconds), and one statement (milliseconds).
constexpr const char* kConnectTimeout = "5";
constexpr const char* kTcpUserTimeoutMs = "10000";
constexpr const char* kStatementTimeoutMs = "15000";
// A transaction that lost a deadlock or a serialisation to another
// workstation is run again this often.
constexpr int kConflictRetries = 3;
// The first key of the advisory lock around migrations ("TARN"); the second
// is the schema's, so that clinics sharing a server do not wait on each other.
constexpr int kMigrationLockKey = 0x5441524E;

// Each step takes the schema to its version. The server's store began at
// version 3, with what the file store had by then.
struct Migration {
    int version;
    const char* sql;
};
constexpr Migration kMigrations[] = {
    {3,
     "CREATE TABLE schema_version (version integer NOT NULL);"
     "INSERT INTO schema_version VALUES (0);"
     "CREATE TABLE patients ("
     "  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
     "  name text NOT NULL,"
     "  uid text NOT NULL UNIQUE,"
     "  name_key text NOT NULL UNIQUE);"
     "CREATE TABLE trainings ("
     "  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
     "  patient_id bigint NOT NULL REFERENCES patients(id),"
     "  module_id text NOT NULL DEFAULT '',"
     "  StartTime double precision, CzasPracy double precision, PauseTime double precision,"
     "  HostValue1 integer, HostValue2 integer, LevelStart integer, LevelStop integer,"
     "  Correct integer, Incorrect integer, Total integer, TimeExp integer, Pauses integer,"
     "  SoundPlays integer, Corrections integer,"
     "  Score double precision, MinReaction double precision, MaxReaction double precision,"
     "  MeanReaction double precision,"
     "  Script text, Props text, Percent double precision, UsrBreak integer,"
     "  result_id text NOT NULL UNIQUE);"
     "CREATE INDEX trainings_by_patient ON trainings(patient_id, StartTime);"
     // The patient last in use at each workstation.
     "CREATE TABLE workstation_patients ("
     "  workstation text PRIMARY KEY,"
     "  patient_id bigint NOT NULL REFERENCES patients(id),"
     "  used_at timestamptz NOT NULL DEFAULT now());"},
    // The store's own identity, which journal entries name.
    {4,
     "CREATE TABLE store_identity (id text NOT NULL);"
     "INSERT INTO store_identity VALUES (md5(random()::text || clock_timestamp()::text || pg_backend_pid()));"},
    // The clinic's identifier of a patient and the therapist's note.
    {5,
     "ALTER TABLE patients ADD COLUMN code text NOT NULL DEFAULT '';"
     "ALTER TABLE patients ADD COLUMN note text NOT NULL DEFAULT '';"},
    // Patients archived, hidden from every workstation's chooser with their
    // results kept.
    {6, "ALTER TABLE patients ADD COLUMN archived boolean NOT NULL DEFAULT false;"},
    // The history read a page at a time in its order (start, then id), a
    // patient's and everyone's.
    {7,
     "DROP INDEX IF EXISTS trainings_by_patient;"
     "CREATE INDEX IF NOT EXISTS trainings_by_patient_start ON trainings(patient_id, StartTime, id);"
     "CREATE INDEX IF NOT EXISTS trainings_by_start ON trainings(StartTime, id);"},
    // A patient's own words (unique by their comparison form, as the
    // exercise judges letters without case), the patient's choice of
    // material, and the material each training used (the standard one
    // before).
    {8,
     "CREATE TABLE own_words ("
     "  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
     "  patient_id bigint NOT NULL REFERENCES patients(id) ON DELETE CASCADE,"
     "  word text NOT NULL, word_key text NOT NULL,"
     "  association text NOT NULL DEFAULT '',"
     "  level integer NOT NULL CHECK (level BETWEEN 1 AND 43),"
     "  category integer CHECK (category BETWEEN 0 AND 26),"
     "  picture bytea NOT NULL, picture_width integer NOT NULL, picture_height integer NOT NULL,"
     "  recording bytea NOT NULL, recording_ms bigint NOT NULL,"
     "  UNIQUE (patient_id, word_key));"
     "ALTER TABLE patients ADD COLUMN material text NOT NULL DEFAULT 'standard';"
     "ALTER TABLE trainings ADD COLUMN Material text NOT NULL DEFAULT 'standard';"},
};
static_assert(std::size(kMigrations) > 0 && std::end(kMigrations)[-1].version == ResultsStore::kSchemaVersion);

std::string Number(double v)
{
    std::array<char, 32> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr;
    return std::string(buf.data(), end);
}

std::string Number(int64_t v)
{
    return std::to_string(v);
}

std::string FieldParameter(const TrainingRecord& r, const ResultField& field)
{
    return WithField(r, field, [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return Number(int64_t{value});
        } else {
            return Number(double{value});
        }
    });
}

// One field of row `row`, column `c` of a query's result.
template <class Rows>
void ReadField(const Rows& s, int row, int c, TrainingRecord& r, const ResultField& field)
{
    WithField(r, field, [&](auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
            value = s.Text(row, c);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            value = static_cast<int32_t>(s.Int(row, c));
        } else {
            value = static_cast<T>(s.Double(row, c));
        }
    });
}

double ToDouble(const char* text)
{
    double v = 0;
    if (text != nullptr) std::from_chars(text, text + std::char_traits<char>::length(text), v);
    return v;
}

int64_t ToInt(const char* text)
{
    int64_t v = 0;
    if (text != nullptr) std::from_chars(text, text + std::char_traits<char>::length(text), v);
    return v;
}

/// The options a connection line sets (without libpq's defaults).
std::map<std::string, std::string> OptionsOf(const std::string& conninfo)
{
    std::map<std::string, std::string> out;
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    PQfreemem(error);
    for (PQconninfoOption* o = options; o != nullptr && o->keyword != nullptr; ++o) {
        if (o->val != nullptr) out[o->keyword] = o->val;
    }
    PQconninfoFree(options);
    return out;
}

/// How the therapist is told where the store is: never with a password.
std::string Describe(const std::string& service, const std::string& host, const std::string& port,
                     const std::string& dbname, const std::string& user)
{
    std::string out = "PostgreSQL";
    if (!service.empty()) out += " service " + service;
    if (!dbname.empty()) out += " database " + dbname;
    if (!host.empty()) out += " on " + host + (port.empty() ? "" : ":" + port);
    if (!user.empty()) out += " as " + user;
    return out;
}

std::string Field(const std::map<std::string, std::string>& options, const char* key)
{
    const auto it = options.find(key);
    return it == options.end() ? std::string() : it->second;
}

bool IsConnectionLoss(const char* sqlstate)
{
    if (sqlstate == nullptr) return false;
    const std::string s = sqlstate;
    // A connection exception, the server shutting down, or a statement the
    // server took too long over.
    return s.rfind("08", 0) == 0 || s.rfind("57P", 0) == 0 || s == "57014";
}

/// The client-side deadline of every exchange with the server, in seconds:
/// the connection's connect_timeout (the line's, the environment's, or ours).
/// Zero or unreadable (libpq's "wait for ever") takes ours: the program
/// never waits on a server without end.
int DeadlineSeconds(PGconn* conn)
{
    int seconds = 0;
    PQconninfoOption* options = PQconninfo(conn);
    for (PQconninfoOption* o = options; o != nullptr && o->keyword != nullptr; ++o) {
        if (std::string(o->keyword) == "connect_timeout" && o->val != nullptr) {
            const char* end = o->val + std::char_traits<char>::length(o->val);
            if (std::from_chars(o->val, end, seconds).ptr != end) seconds = 0;
        }
    }
    PQconninfoFree(options);
    return seconds > 0 ? seconds : std::atoi(kConnectTimeout);
}

/// Waits until the socket is ready for `events`, for at most `seconds`.
/// False when the time ran out (or the socket is gone).
bool WaitForSocket(PGconn* conn, short events, int seconds)
{
    pollfd p{PQsocket(conn), events, 0};
    if (p.fd < 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return false;
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

/// Asks the server to give up the statement under way. The request opens a
/// connection of its own and waits for the server's answer; so that a hung
/// server cannot hold the caller, it is sent from a thread of its own, which
/// ends once the server answers or the program ends.
void CancelAside(PGconn* conn)
{
    PGcancel* cancel = PQgetCancel(conn);
    if (cancel == nullptr) return;
    std::thread([cancel] {
        std::array<char, 256> error{};
        PQcancel(cancel, error.data(), static_cast<int>(error.size()));
        PQfreeCancel(cancel);
    }).detach();
}

bool IsConflict(const char* sqlstate)
{
    return sqlstate != nullptr && (std::string(sqlstate) == "40001" || std::string(sqlstate) == "40P01");
}

/// A statement the server will never take as it is: bad data (class 22), a
/// broken constraint (23) or a limit of the server's (54, e.g. an index row
/// too big), unlike a lost connection (08), no resources (53), a server
/// stopping or too slow (57) or a conflict (40), which pass.
bool IsRefusal(const char* sqlstate)
{
    if (sqlstate == nullptr) return false;
    const std::string s = sqlstate;
    return s.rfind("22", 0) == 0 || s.rfind("23", 0) == 0 || s.rfind("54", 0) == 0;
}

}  // namespace

/// One result, cleared when it goes.
class PgResultsStore::Result {
public:
    explicit Result(PGresult* r = nullptr) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(Result&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    Result& operator=(Result&&) = delete;
    Result(const Result&) = delete;

    bool Ok() const
    {
        const auto s = r_ != nullptr ? PQresultStatus(r_) : PGRES_FATAL_ERROR;
        return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
    }
    int Rows() const { return r_ != nullptr ? PQntuples(r_) : 0; }
    int64_t Affected() const { return r_ != nullptr ? ToInt(PQcmdTuples(r_)) : 0; }
    bool IsNull(int row, int c) const { return PQgetisnull(r_, row, c) != 0; }
    std::string Text(int row, int c) const { return PQgetvalue(r_, row, c); }
    /// The value's bytes as they are (a column of a result in binary form).
    std::string Bytes(int row, int c) const
    {
        return std::string(PQgetvalue(r_, row, c), static_cast<size_t>(PQgetlength(r_, row, c)));
    }
    int64_t Int(int row, int c) const { return ToInt(PQgetvalue(r_, row, c)); }
    double Double(int row, int c) const { return ToDouble(PQgetvalue(r_, row, c)); }
    const char* SqlState() const { return r_ != nullptr ? PQresultErrorField(r_, PG_DIAG_SQLSTATE) : nullptr; }
    pg_result* Get() const { return r_; }

private:
    PGresult* r_;
};

std::optional<bool> PgResultsStore::SetsPassword(const std::string& conninfo, std::string& error)
{
    char* why = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &why);
    if (options == nullptr) {
        error = why != nullptr ? why : "out of memory";
        PQfreemem(why);
        return std::nullopt;
    }
    bool password = false;
    for (PQconninfoOption* o = options; o->keyword != nullptr; ++o) {
        if (std::string(o->keyword) == "password" && o->val != nullptr) password = true;
    }
    PQconninfoFree(options);
    return password;
}

std::vector<std::pair<std::string, std::string>> PgResultsStore::ConnectParameters(const std::string& conninfo)
{
    const auto given = OptionsOf(conninfo);
    // Given before the line itself, so that what the line sets wins; the
    // environment's own settings count as set.
    struct Default {
        const char* key;
        const char* value;
        const char* environment;  // the variable that sets it instead, if any
    };
    const Default defaults[] = {
        {"connect_timeout", kConnectTimeout, "PGCONNECT_TIMEOUT"},
        {"keepalives", "1", nullptr},
        {"keepalives_idle", "30", nullptr},
        {"keepalives_interval", "10", nullptr},
        {"keepalives_count", "3", nullptr},
        {"tcp_user_timeout", kTcpUserTimeoutMs, nullptr},
        {"application_name", "tarnilo-host", "PGAPPNAME"},
    };
    std::vector<std::pair<std::string, std::string>> out;
    for (const Default& d : defaults) {
        if (given.count(d.key) != 0 || (d.environment != nullptr && std::getenv(d.environment) != nullptr)) continue;
        out.emplace_back(d.key, d.value);
    }
    out.emplace_back("dbname", conninfo);
    return out;
}

PgResultsStore::PgResultsStore(std::string conninfo) : conninfo_(std::move(conninfo))
{
    const auto o = OptionsOf(conninfo_);
    where_ = Describe(Field(o, "service"), Field(o, "host").empty() ? Field(o, "hostaddr") : Field(o, "host"),
                      Field(o, "port"), Field(o, "dbname"), Field(o, "user"));
    char name[256] = {};
    workstation_ = ::gethostname(name, sizeof name - 1) == 0 ? name : "";
}

PgResultsStore::~PgResultsStore()
{
    Close();
}

void PgResultsStore::Close()
{
    if (conn_ != nullptr) {
        PQfinish(conn_);
        conn_ = nullptr;
    }
}

bool PgResultsStore::Fail(const std::string& what, pg_result* result)
{
    error_ = what + " (" + where_ + ")";
    std::string detail;
    if (result != nullptr && PQresultErrorMessage(result)[0] != '\0') {
        detail = PQresultErrorMessage(result);
    } else if (conn_ != nullptr && PQerrorMessage(conn_)[0] != '\0') {
        detail = PQerrorMessage(conn_);
    }
    while (!detail.empty() && (detail.back() == '\n' || detail.back() == ' ')) detail.pop_back();
    if (!detail.empty()) error_ += ": " + detail;
    return false;
}

bool PgResultsStore::Open()
{
    Close();
    opened_ = true;
    storeId_.clear();
    error_.clear();
    problem_ = StoreProblem::None;
    readComplete_ = true;
    const auto params = ConnectParameters(conninfo_);
    std::vector<const char*> keys, values;
    for (const auto& [k, v] : params) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    if (!Connect(keys.data(), values.data())) {
        Close();
        problem_ = StoreProblem::Offline;
        return false;
    }
    where_ = Describe("", PQhost(conn_), PQport(conn_), PQdb(conn_), PQuser(conn_));
    // The server's notices are not the therapist's business.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    // A statement that the server cannot finish in time is given up, unless
    // the clinic set its own limit (for the role, the database or the line).
    bool ok = false;
    {
        Result limit = Run("SELECT current_setting('statement_timeout')");
        ok = limit.Ok() && (limit.Rows() != 1 || limit.Text(0, 0) != "0" ||
                            Run("SELECT set_config('statement_timeout', $1, false)", {kStatementTimeoutMs}).Ok());
    }
    if (!ok || !Migrate()) {
        if (problem_ == StoreProblem::None) problem_ = StoreProblem::Unavailable;
        Close();
        return false;
    }
    ReadStoreId();
    return true;
}

void PgResultsStore::ReadStoreId()
{
    Result id = Run("SELECT id FROM store_identity LIMIT 1");
    if (id.Ok() && id.Rows() == 1) storeId_ = id.Text(0, 0);
}

bool PgResultsStore::Connect(const char* const* keys, const char* const* values)
{
    // libpq's own connect_timeout holds only for its blocking connect: the
    // connect is driven here, each wait bounded by the deadline.
    conn_ = PQconnectStartParams(keys, values, 1);
    if (conn_ == nullptr || PQstatus(conn_) == CONNECTION_BAD) {
        return Fail("cannot connect to the results server");
    }
    deadlineSeconds_ = DeadlineSeconds(conn_);
    for (PostgresPollingStatusType status = PGRES_POLLING_WRITING; status != PGRES_POLLING_OK;) {
        if (status == PGRES_POLLING_FAILED) return Fail("cannot connect to the results server");
        if (!WaitForSocket(conn_, status == PGRES_POLLING_READING ? POLLIN : POLLOUT, deadlineSeconds_)) {
            Fail("cannot connect to the results server");
            error_ += ": no answer within " + std::to_string(deadlineSeconds_) + " s";
            return false;
        }
        status = PQconnectPoll(conn_);
    }
    // Sending never blocks either: what the socket does not take yet is
    // flushed by Exchange, within the deadline.
    if (PQsetnonblocking(conn_, 1) != 0) return Fail("cannot connect to the results server");
    return true;
}

PGresult* PgResultsStore::Exchange(bool sent)
{
    if (!sent) return nullptr;
    // Each wait for the server is bounded: a server that sends nothing for
    // that long is taken as gone, even when its host still acknowledges.
    auto hung = [this] {
        const std::string what = "the results server did not answer within " + std::to_string(deadlineSeconds_) + " s";
        CancelAside(conn_);
        Close();
        problem_ = StoreProblem::Offline;
        error_ = what + " (" + where_ + ")";
        return nullptr;
    };
    for (;;) {
        const int flushed = PQflush(conn_);
        if (flushed < 0) return nullptr;
        if (flushed == 0) break;
        if (!WaitForSocket(conn_, POLLIN | POLLOUT, deadlineSeconds_)) return hung();
        if (PQconsumeInput(conn_) == 0) return nullptr;
    }
    // As PQexec: the last result, or the first error.
    PGresult* last = nullptr;
    for (;;) {
        while (PQisBusy(conn_) != 0) {
            if (!WaitForSocket(conn_, POLLIN, deadlineSeconds_)) {
                PQclear(last);
                return hung();
            }
            if (PQconsumeInput(conn_) == 0) return last;
        }
        PGresult* r = PQgetResult(conn_);
        if (r == nullptr) return last;
        if (last != nullptr && PQresultStatus(last) == PGRES_FATAL_ERROR) {
            PQclear(r);
        } else {
            PQclear(last);
            last = r;
        }
        if (PQstatus(conn_) == CONNECTION_BAD) return last;
    }
}

PGresult* PgResultsStore::Exec(const char* sql)
{
    return conn_ != nullptr ? Exchange(PQsendQuery(conn_, sql) != 0) : nullptr;
}

bool PgResultsStore::Connected()
{
    if (conn_ != nullptr) return true;
    // Once opened, a lost server is not connected to again on each call: the
    // caller opens it again when it wants to try.
    if (!opened_) return Open();
    if (error_.empty()) error_ = "the results server is not connected (" + where_ + ")";
    return false;
}

PgResultsStore::Result PgResultsStore::Run(const char* sql, const std::vector<std::optional<std::string>>& params)
{
    return RunBinary(sql, params, {});
}

PgResultsStore::Result PgResultsStore::RunBinary(const char* sql, const std::vector<std::optional<std::string>>& params,
                                                 const std::vector<bool>& binary)
{
    if (conn_ == nullptr) return Result();
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    for (size_t i = 0; i < params.size(); ++i) {
        const auto& p = params[i];
        values.push_back(p ? p->c_str() : nullptr);
        lengths.push_back(p ? static_cast<int>(p->size()) : 0);
        formats.push_back(i < binary.size() && binary[i] ? 1 : 0);
    }
    const bool bytes = !binary.empty();
    Result r(Exchange(PQsendQueryParams(conn_, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                        bytes ? lengths.data() : nullptr, bytes ? formats.data() : nullptr,
                                        bytes ? 1 : 0) != 0));
    if (conn_ == nullptr) return r;  // the server did not answer in time (told why)
    if (!r.Ok()) {
        const bool lost = PQstatus(conn_) == CONNECTION_BAD || IsConnectionLoss(r.SqlState());
        Fail(lost ? "the results server does not answer" : "the results server refused a statement", r.Get());
        if (lost) {
            Close();
            problem_ = StoreProblem::Offline;
        }
    }
    return r;
}

void PgResultsStore::Rollback()
{
    if (conn_ != nullptr && PQtransactionStatus(conn_) != PQTRANS_IDLE) {
        PQclear(Exec("ROLLBACK"));
    }
}

bool PgResultsStore::Migrate()
{
    // The lock is the transaction's: of several hosts starting together one
    // migrates, the others wait and then find the schema done.
    auto abandon = [this](const std::string& what) {
        const std::string why = error_;
        Rollback();
        error_ = what + (why.empty() ? "" : "; " + why);
        return false;
    };
    if (!Run("BEGIN").Ok()) return false;
    if (!Run("SELECT pg_advisory_xact_lock($1, hashtext(current_schema()))", {Number(int64_t{kMigrationLockKey})})
             .Ok()) {
        return abandon("cannot lock the schema of the results store");
    }
    Result exists = Run("SELECT to_regclass('schema_version') IS NOT NULL");
    if (!exists.Ok() || exists.Rows() != 1) return abandon("cannot read the schema version");
    int version = 0;
    if (exists.Text(0, 0) == "t") {
        Result v = Run("SELECT version FROM schema_version");
        // A version that cannot be read is an error, never version 0.
        if (!v.Ok() || v.Rows() != 1) return abandon("cannot read the schema version");
        version = static_cast<int>(v.Int(0, 0));
    }
    if (version > kSchemaVersion) {
        Rollback();
        problem_ = StoreProblem::Newer;
        error_ = Where() + " was written by a newer program (schema " + std::to_string(version) + ")";
        return false;
    }
    for (const Migration& m : kMigrations) {
        if (m.version <= version) continue;
        // A multi-statement text runs through the simple protocol; it has no
        // parameters, and the version set after it has one.
        Result step(Exec(m.sql));
        if (conn_ == nullptr) return abandon("cannot update the schema of the results store");
        if (!step.Ok()) {
            Fail("cannot update the schema to version " + std::to_string(m.version), step.Get());
            return abandon("cannot update the schema of the results store");
        }
        if (!Run("UPDATE schema_version SET version = $1", {std::to_string(m.version)}).Ok()) {
            return abandon("cannot update the schema of the results store");
        }
        version = m.version;
    }
    if (!Run("COMMIT").Ok()) return abandon("cannot update the schema of the results store");
    return true;
}

std::optional<int> PgResultsStore::SchemaVersion()
{
    if (conn_ == nullptr) return std::nullopt;
    Result v = Run("SELECT version FROM schema_version");
    if (!v.Ok() || v.Rows() != 1) return std::nullopt;
    return static_cast<int>(v.Int(0, 0));
}

std::vector<Patient> PgResultsStore::Patients()
{
    std::vector<Patient> out;
    readComplete_ = Connected();
    if (!readComplete_) return out;
    Result r = Run("SELECT id, name, uid, archived::int FROM patients ORDER BY name_key, id");
    readComplete_ = r.Ok();
    for (int i = 0; i < r.Rows(); ++i) out.push_back({r.Int(i, 0), r.Text(i, 1), r.Text(i, 2), r.Int(i, 3) != 0});
    return out;
}

std::optional<Patient> PgResultsStore::PatientWhere(const char* where, const std::string& value)
{
    readComplete_ = Connected();
    if (!readComplete_) return std::nullopt;
    const std::string sql = std::string("SELECT id, name, uid, archived::int FROM patients WHERE ") + where;
    Result r = Run(sql.c_str(), {value});
    readComplete_ = r.Ok();
    if (r.Rows() == 1) return Patient{r.Int(0, 0), r.Text(0, 1), r.Text(0, 2), r.Int(0, 3) != 0};
    return std::nullopt;
}

std::optional<Patient> PgResultsStore::FindPatient(const std::string& name)
{
    return PatientWhere("name_key = $1", NameKey(name));
}

std::optional<Patient> PgResultsStore::FindPatientByUid(const std::string& uid)
{
    return PatientWhere("uid = $1", uid);
}

bool PgResultsStore::NoteUsed(int64_t patientId)
{
    return Run("INSERT INTO workstation_patients(workstation, patient_id) VALUES ($1, $2) "
               "ON CONFLICT (workstation) DO UPDATE SET patient_id = EXCLUDED.patient_id, used_at = now()",
               {workstation_, Number(patientId)})
        .Ok();
}

std::optional<int64_t> PgResultsStore::AddPatient(const std::string& name)
{
    if (NameKey(name).empty() || !Connected()) return std::nullopt;
    if (!Run("BEGIN").Ok()) return std::nullopt;
    // A name taken (by this workstation or another) inserts nothing.
    Result r = Run("INSERT INTO patients(name, uid, name_key) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING RETURNING id",
                   {name, NewUid(), NameKey(name)});
    if (!r.Ok() || r.Rows() != 1) {
        if (r.Ok()) error_ = "the name is taken in " + where_;
        Rollback();
        return std::nullopt;
    }
    const int64_t id = r.Int(0, 0);
    if (!NoteUsed(id) || !Run("COMMIT").Ok()) {
        Rollback();
        return std::nullopt;
    }
    return id;
}

std::optional<Patient> PgResultsStore::EnsurePatient(const PatientIdentity& patient)
{
    if (Store(PendingResult::PatientOnly(patient)) != StoreOutcome::Stored) return std::nullopt;
    auto found = FindPatientByUid(patient.uid);
    return found ? found : FindPatient(patient.name);
}

bool PgResultsStore::RenamePatient(int64_t id, const std::string& newName)
{
    if (NameKey(newName).empty() || !Connected()) return false;
    // The unique comparison form refuses a name another patient has.
    Result r = Run("UPDATE patients SET name = $1, name_key = $2 WHERE id = $3",
                   {newName, NameKey(newName), Number(id)});
    return r.Ok() && r.Affected() == 1;
}

bool PgResultsStore::SetArchived(int64_t id, bool archived)
{
    if (!Connected()) return false;
    Result r = Run("UPDATE patients SET archived = $1 WHERE id = $2",
                   {std::string(archived ? "true" : "false"), Number(id)});
    return r.Ok() && r.Affected() == 1;
}

// The patient last in use is kept per workstation: in a clinic each room's
// therapist expects the chooser to show the patient last trained in that
// room, not whoever another room has just taken.
void PgResultsStore::MarkUsed(int64_t patientId)
{
    if (Connected()) NoteUsed(patientId);
}

std::optional<int64_t> PgResultsStore::LastUsedPatient()
{
    if (!Connected()) return std::nullopt;
    // A workstation new to the clinic starts at the patient trained last.
    Result r = Run(
        "SELECT patient_id FROM ("
        "  SELECT patient_id, 0 AS o FROM workstation_patients WHERE workstation = $1"
        "  UNION ALL (SELECT patient_id, 1 FROM trainings ORDER BY id DESC LIMIT 1)"
        "  UNION ALL (SELECT id, 2 FROM patients ORDER BY id DESC LIMIT 1)) AS c "
        "ORDER BY o LIMIT 1",
        {workstation_});
    if (r.Ok() && r.Rows() == 1) return r.Int(0, 0);
    return std::nullopt;
}

std::optional<PatientDetails> PgResultsStore::ReadPatientDetails(int64_t patientId)
{
    readComplete_ = Connected();
    if (!readComplete_) return std::nullopt;
    Result r = Run("SELECT code, note, material FROM patients WHERE id = $1", {Number(patientId)});
    readComplete_ = r.Ok();
    // A choice this program does not know (a newer one's) trains with the standard material.
    if (r.Ok() && r.Rows() == 1) {
        return PatientDetails{r.Text(0, 0), r.Text(0, 1),
                              ParseMaterial(r.Text(0, 2)).value_or(MaterialChoice::Standard)};
    }
    return std::nullopt;
}

bool PgResultsStore::WritePatientDetails(int64_t patientId, const PatientDetails& details)
{
    if (!Connected()) return false;
    Result r = Run("UPDATE patients SET code = $1, note = $2, material = $3 WHERE id = $4",
                   {details.code, details.note, std::string(MaterialName(details.material)), Number(patientId)});
    return r.Ok() && r.Affected() == 1;
}

StoreOutcome PgResultsStore::Store(const PendingResult& result)
{
    if (!Connected()) return StoreOutcome::Failed;
    for (int attempt = 0;; ++attempt) {
        bool retry = false;
        const StoreOutcome outcome = StoreOnce(result, retry);
        if (!retry || attempt >= kConflictRetries) return outcome;
    }
}

StoreOutcome PgResultsStore::StoreOnce(const PendingResult& result, bool& retry)
{
    auto failed = [&](const Result& r, const std::string& what) {
        retry = IsConflict(r.SqlState());
        const std::string why = error_;
        Rollback();
        error_ = what + (why.empty() ? "" : "; " + why);
        return IsRefusal(r.SqlState()) ? StoreOutcome::Refused : StoreOutcome::Failed;
    };
    error_.clear();
    if (!Run("BEGIN").Ok()) return StoreOutcome::Failed;
    if (result.record) {
        Result seen = Run("SELECT 1 FROM trainings WHERE result_id = $1", {result.resultId});
        if (!seen.Ok()) return failed(seen, "cannot read the trainings");
        if (seen.Rows() == 1) {
            Rollback();
            return StoreOutcome::AlreadyStored;
        }
    }
    // The patient in the same transaction: by identity, else by name, else
    // added. Two workstations adding one name at once: the second insert
    // waits for the first and inserts nothing, and the select after it
    // finds the first one's patient.
    std::optional<int64_t> patientId;
    for (int step = 0; step < 2 && !patientId; ++step) {
        Result found = Run(
            "SELECT id FROM patients WHERE uid = $1 UNION ALL "
            "(SELECT id FROM patients WHERE name_key = $2) LIMIT 1",
            {result.patient.uid, NameKey(result.patient.name)});
        if (!found.Ok()) return failed(found, "cannot read the patients");
        if (found.Rows() == 1) {
            patientId = found.Int(0, 0);
            break;
        }
        if (step == 1) break;
        if (NameKey(result.patient.name).empty() || result.patient.uid.empty()) {
            Rollback();
            error_ = "a result without its patient is not stored";
            return StoreOutcome::Refused;
        }
        Result added = Run(
            "INSERT INTO patients(name, uid, name_key) VALUES ($1, $2, $3) "
            "ON CONFLICT DO NOTHING RETURNING id",
            {result.patient.name, result.patient.uid, NameKey(result.patient.name)});
        if (!added.Ok()) return failed(added, "cannot add the patient");
        if (added.Rows() == 1) patientId = added.Int(0, 0);
    }
    if (!patientId) {
        Rollback();
        error_ = "cannot find or add the patient in " + where_;
        return StoreOutcome::Failed;
    }
    if (result.record) {
        const TrainingRecord& r = *result.record;
        std::vector<std::optional<std::string>> params = {Number(*patientId), result.moduleId};
        for (const ResultField& field : ResultFields()) params.push_back(FieldParameter(r, field));
        params.push_back(result.resultId);
        Result inserted = Run((TrainingInsert('$') + " ON CONFLICT (result_id) DO NOTHING").c_str(), params);
        if (!inserted.Ok()) return failed(inserted, "cannot write the training");
        if (inserted.Affected() == 0) {
            // Another workstation sent the same result just now.
            Rollback();
            return StoreOutcome::AlreadyStored;
        }
    }
    if (!NoteUsed(*patientId)) return failed(Result(), "cannot write the training");
    Result commit = Run("COMMIT");
    if (!commit.Ok()) return failed(commit, "cannot write the training");
    return StoreOutcome::Stored;
}

bool PgResultsStore::AddTraining(const TrainingRecord& record, std::optional<int64_t> patientId,
                                 const std::string& moduleId)
{
    if (!patientId) {
        error_ = "a training without its patient is not stored";
        return false;
    }
    const auto patient = PatientWhere("id = $1", Number(*patientId));
    if (!patient) {
        if (readComplete_) error_ = "there is no patient " + std::to_string(*patientId) + " in " + where_;
        return false;
    }
    return Store(PendingResult::Of(record, {patient->uid, patient->name}, moduleId)) == StoreOutcome::Stored;
}

StoredTraining PgResultsStore::TrainingAt(const Result& s, int i)
{
    StoredTraining t;
    t.id = s.Int(i, 0);
    if (!s.IsNull(i, 1)) t.patientId = s.Int(i, 1);
    t.moduleId = s.Text(i, 2);
    int c = kFirstFieldColumn;
    for (const ResultField& field : ResultFields()) ReadField(s, i, c++, t.record, field);
    t.resultId = s.Text(i, c);
    return t;
}

std::vector<StoredTraining> PgResultsStore::Trainings(std::optional<int64_t> patientId)
{
    std::vector<StoredTraining> out;
    readComplete_ = Connected();
    if (!readComplete_) return out;
    const std::string sql = "SELECT " + TrainingColumns() + " FROM trainings" +
                            (patientId ? " WHERE patient_id = $1" : "") + " ORDER BY StartTime, id";
    Result s = patientId ? Run(sql.c_str(), {Number(*patientId)}) : Run(sql.c_str());
    readComplete_ = s.Ok();
    for (int i = 0; i < s.Rows(); ++i) {
        StoredTraining t = TrainingAt(s, i);
        out.push_back(std::move(t));
    }
    return out;
}

std::optional<std::string> PgResultsStore::LastProps(int64_t patientId)
{
    readComplete_ = Connected();
    if (!readComplete_) return std::nullopt;
    Result r = Run("SELECT Props FROM trainings WHERE patient_id = $1 ORDER BY StartTime DESC, id DESC LIMIT 1",
                   {Number(patientId)});
    readComplete_ = r.Ok();
    if (r.Rows() == 1) return r.Text(0, 0);
    return std::nullopt;
}

bool PgResultsStore::EachTraining(std::optional<int64_t> patientId, const TrainingVisitor& visit)
{
    readComplete_ = Connected();
    if (!readComplete_) return false;
    // A cursor in a read-only transaction, fetched a batch at a time: the
    // server keeps the rest, this side holds one batch.
    const std::string sql = "DECLARE tarnilo_each NO SCROLL CURSOR FOR SELECT " + TrainingColumns() +
                            " FROM trainings" + (patientId ? " WHERE patient_id = $1" : "") + " ORDER BY StartTime, id";
    bool ok = Run("BEGIN READ ONLY").Ok();
    ok = ok && (patientId ? Run(sql.c_str(), {Number(*patientId)}) : Run(sql.c_str())).Ok();
    bool stopped = false;
    while (ok && !stopped) {
        Result batch = Run("FETCH 500 FROM tarnilo_each");
        ok = batch.Ok();
        for (int i = 0; ok && i < batch.Rows() && !stopped; ++i) {
            StoredTraining t = TrainingAt(batch, i);
            stopped = !visit(t);
        }
        if (batch.Rows() == 0) break;
    }
    if (ok) {
        ok = Run("COMMIT").Ok();
    } else {
        Rollback();
    }
    readComplete_ = ok;
    return ok && !stopped;
}

std::vector<StoredTraining> PgResultsStore::TrainingsPage(int64_t patientId, const TrainingPage& page)
{
    std::vector<StoredTraining> out;
    readComplete_ = Connected();
    if (!readComplete_) return out;
    const std::string columns = PageColumns();
    // Served by trainings_by_patient_start in either direction.
    const bool newer = page.from == TrainingPage::From::NewerThan;
    std::string sql = "SELECT " + columns + " FROM trainings WHERE patient_id = $1";
    std::vector<std::optional<std::string>> params{Number(patientId)};
    if (page.from == TrainingPage::From::OlderThan || newer) {
        sql += newer ? " AND (StartTime, id) > ($2, $3)" : " AND (StartTime, id) < ($2, $3)";
        params.push_back(Number(page.edge.startTime));
        params.push_back(Number(page.edge.id));
    }
    sql += newer ? " ORDER BY StartTime, id" : " ORDER BY StartTime DESC, id DESC";
    const std::string at = std::to_string(params.size() + 1);
    sql += " LIMIT $" + at + " OFFSET $" + std::to_string(params.size() + 2);
    params.push_back(Number(page.limit));
    params.push_back(Number(page.from == TrainingPage::From::Position ? page.position : int64_t{0}));
    Result s = Run(sql.c_str(), params);
    readComplete_ = s.Ok();
    for (int i = 0; i < s.Rows(); ++i) out.push_back(TrainingAt(s, i));
    if (newer) std::reverse(out.begin(), out.end());
    return out;
}

std::optional<int64_t> PgResultsStore::TrainingCount(int64_t patientId)
{
    readComplete_ = Connected();
    if (!readComplete_) return std::nullopt;
    Result r = Run("SELECT COUNT(*) FROM trainings WHERE patient_id = $1", {Number(patientId)});
    readComplete_ = r.Ok() && r.Rows() == 1;
    if (!readComplete_) return std::nullopt;
    return r.Int(0, 0);
}

std::vector<OwnWord> PgResultsStore::OwnWords(int64_t patientId)
{
    std::vector<OwnWord> out;
    readComplete_ = Connected();
    if (!readComplete_) return out;
    // Every column as bytes: the numbers as their text, the blobs unescaped.
    Result r = RunBinary(
        "SELECT word, association, level::text, category::text, picture, picture_width::text, "
        "picture_height::text, recording, recording_ms::text FROM own_words WHERE patient_id = $1 "
        "ORDER BY word_key, id",
        {Number(patientId)}, {false});
    readComplete_ = r.Ok();
    auto blob = [&](int row, int c) {
        const std::string bytes = r.Bytes(row, c);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
    for (int i = 0; i < r.Rows(); ++i) {
        OwnWord w;
        w.word = r.Bytes(i, 0);
        w.association = r.Bytes(i, 1);
        w.level = static_cast<int>(ToInt(r.Bytes(i, 2).c_str()));
        if (!r.IsNull(i, 3)) w.category = static_cast<int>(ToInt(r.Bytes(i, 3).c_str()));
        w.picture = blob(i, 4);
        w.pictureWidth = static_cast<int>(ToInt(r.Bytes(i, 5).c_str()));
        w.pictureHeight = static_cast<int>(ToInt(r.Bytes(i, 6).c_str()));
        w.recording = blob(i, 7);
        w.recordingMs = ToInt(r.Bytes(i, 8).c_str());
        out.push_back(std::move(w));
    }
    return out;
}

bool PgResultsStore::SaveOwnWord(int64_t patientId, const OwnWord& word, const std::string& replacing)
{
    if (const std::string problem = OwnWordStoreProblem(word); !problem.empty()) {
        error_ = "the word is not stored: " + problem;
        return false;
    }
    if (!Connected()) return false;
    for (int attempt = 0;; ++attempt) {
        bool retry = false;
        const bool saved = SaveOwnWordOnce(patientId, word, replacing, retry);
        if (saved || !retry || attempt >= kConflictRetries) return saved;
    }
}

bool PgResultsStore::SaveOwnWordOnce(int64_t patientId, const OwnWord& word, const std::string& replacing, bool& retry)
{
    auto failed = [&](const Result& r, const std::string& what) {
        retry = IsConflict(r.SqlState());
        const std::string why = error_;
        Rollback();
        error_ = what + (why.empty() || why == what ? "" : "; " + why);
        return false;
    };
    error_.clear();
    if (!Run("BEGIN").Ok()) return false;
    const std::string key = NameKey(word.word);
    const std::string oldKey = NameKey(replacing.empty() ? word.word : replacing);
    // The patient's row is locked: a word saved at once on another
    // workstation waits for this one.
    Result patient = Run("SELECT 1 FROM patients WHERE id = $1 FOR UPDATE", {Number(patientId)});
    if (!patient.Ok()) return failed(patient, "cannot read the patients");
    if (patient.Rows() != 1) {
        return failed(patient, "there is no patient " + std::to_string(patientId) + " in " + where_);
    }
    if (key != oldKey) {
        Result taken = Run("SELECT 1 FROM own_words WHERE patient_id = $1 AND word_key = $2", {Number(patientId), key});
        if (!taken.Ok()) return failed(taken, "cannot read the own words");
        if (taken.Rows() == 1) return failed(taken, "the patient has the word \"" + word.word + "\" already");
    }
    Result removed = Run("DELETE FROM own_words WHERE patient_id = $1 AND word_key = $2", {Number(patientId), oldKey});
    if (!removed.Ok()) return failed(removed, "cannot write the word");
    const std::string picture(word.picture.begin(), word.picture.end());
    const std::string recording(word.recording.begin(), word.recording.end());
    const std::optional<std::string> category = word.category
                                                    ? std::optional<std::string>(Number(int64_t{*word.category}))
                                                    : std::nullopt;
    // The blobs go as bytes; the texts and numbers as text.
    Result inserted = RunBinary(
        "INSERT INTO own_words(patient_id, word, word_key, association, level, category, picture, picture_width, "
        "picture_height, recording, recording_ms) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)",
        {Number(patientId), word.word, key, word.association, Number(int64_t{word.level}), category, picture,
         Number(int64_t{word.pictureWidth}), Number(int64_t{word.pictureHeight}), recording, Number(word.recordingMs)},
        {false, false, false, false, false, false, true, false, false, true, false});
    if (!inserted.Ok()) return failed(inserted, "cannot write the word");
    Result commit = Run("COMMIT");
    if (!commit.Ok()) return failed(commit, "cannot write the word");
    return true;
}

bool PgResultsStore::RemoveOwnWord(int64_t patientId, const std::string& word)
{
    if (!Connected()) return false;
    Result r = Run("DELETE FROM own_words WHERE patient_id = $1 AND word_key = $2", {Number(patientId), NameKey(word)});
    if (r.Ok() && r.Affected() != 1) error_ = "the patient has no word \"" + word + "\" in " + where_;
    return r.Ok() && r.Affected() == 1;
}

}  // namespace host
