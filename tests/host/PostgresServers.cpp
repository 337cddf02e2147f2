// The tests' PostgreSQL servers.
#include "PostgresServers.h"

#include <libpq-fe.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "HostProcess.h"
#include "ProcessTree.h"
#include "common/PatientIdentity.h"

namespace pgtest {

namespace {

// Reaches PostgreSQL by two routes. Schema sends SQL through libpq, with a new connection for each
// Exec, to create and drop its namespace on a server already running. OwnServer runs the
// test-postgres script through Shell and takes its connection line and folder from what start
// prints; Stop, Start, Hang and Resume all depend on that folder.
std::string Script()
{
    return std::string(TARNILO_SOURCE_DIR) + "/scripts/test-postgres";
}

/// Runs a command; its output, and whether it ended well.
bool Shell(const std::string& command, std::string& out)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    std::array<char, 512> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // pclose gives the command's wait status, so only an exit with 0 counts as success.
    return pclose(pipe) == 0;
}

}  // namespace

std::optional<std::string> TestServer()
{
    const char* server = std::getenv("TARNILO_TEST_PG");
    if (server == nullptr || server[0] == '\0') return std::nullopt;
    return std::string(server);
}

std::string Exec(const std::string& conninfo, const std::string& sql)
{
    PGconn* conn = PQconnectdb(conninfo.c_str());
    std::string error;
    // Set before the status check, as libpq would otherwise print notices to standard error.
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);  // "drop cascades to ..."
    if (PQstatus(conn) != CONNECTION_OK) {
        error = PQerrorMessage(conn);
    } else {
        PGresult* r = PQexec(conn, sql.c_str());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
            error = PQresultErrorMessage(r);
        }
        PQclear(r);
    }
    // A failed connection must be finished too; error already holds its own copy of the message,
    // which libpq frees here.
    PQfinish(conn);
    return error;
}

Schema::Schema(std::string server) : server_(std::move(server)), name_("t_" + host::NewUid())
{
    const bool uri = server_.rfind("postgresql://", 0) == 0 || server_.rfind("postgres://", 0) == 0;
    // Inside a URI the equals sign of the option's value is written %3D; the keyword form quotes
    // the value instead.
    conninfo_ = uri ? server_ + (server_.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" +
                          name_
                    : server_ + " options='-csearch_path=" + name_ + "'";
    error_ = Exec(server_, "CREATE SCHEMA " + name_);
}

Schema::~Schema()
{
    Exec(server_, "DROP SCHEMA IF EXISTS " + name_ + " CASCADE");
}

OwnServer::OwnServer()
{
    if (Shell(hosttest::Quote(Script()) + " start", conninfo_)) {
        // Skips the five characters of "host=" and stops at the first space: "host=/tmp/x
        // port=5433" gives "/tmp/x".
        dir_ = conninfo_.substr(5, conninfo_.find(' ') - 5);
    } else {
        conninfo_.clear();
    }
}

OwnServer::~OwnServer()
{
    std::string out;
    // An empty dir_ means start failed, so there is nothing to remove.
    if (!dir_.empty()) Shell(hosttest::Quote(Script()) + " remove " + hosttest::Quote(dir_), out);
}

bool OwnServer::Stop()
{
    std::string out;
    return Shell(hosttest::Quote(Script()) + " stop " + hosttest::Quote(dir_), out);
}

bool OwnServer::Start()
{
    std::string out;
    return Shell(hosttest::Quote(Script()) + " start " + hosttest::Quote(dir_), out);
}

bool OwnServer::Hang()
{
    return hosttest::SignalTree(hosttest::PostmasterOf(dir_ + "/data"), SIGSTOP);
}

bool OwnServer::Resume()
{
    return hosttest::SignalTree(hosttest::PostmasterOf(dir_ + "/data"), SIGCONT);
}

}  // namespace pgtest
