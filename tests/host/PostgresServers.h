// The PostgreSQL server of the store tests: the one TARNILO_TEST_PG names
// (a connection line; scripts/with-test-postgres sets it), a schema of its
// own for each test so that tests run in parallel, and a throw-away server
// of a test's own for the tests that stop and start it.
#pragma once

#include <optional>
#include <string>

namespace pgtest {

/// The connection line TARNILO_TEST_PG gives; nothing when it is not set.
std::optional<std::string> TestServer();

/// Why a test that needs the server is skipped.
inline constexpr const char* kNoServer =
    "TARNILO_TEST_PG names no PostgreSQL server: the PostgreSQL cases are skipped "
    "(scripts/with-test-postgres runs the tests with a throw-away server)";

/// Runs one statement; empty when it went well, else the server's words.
std::string Exec(const std::string& conninfo, const std::string& sql);

/// A fresh schema on the server, dropped with everything in it afterwards;
/// its connection line puts the schema first in the search path.
class Schema {
public:
    explicit Schema(std::string server);
    ~Schema();
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Conninfo() const { return conninfo_; }
    /// Empty when it was made.
    const std::string& Error() const { return error_; }

private:
    std::string server_, name_, conninfo_, error_;
};

/// A server of the test's own (scripts/test-postgres), removed afterwards.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    /// Empty when it could not be started.
    const std::string& Conninfo() const { return conninfo_; }
    bool Stop();
    bool Start();
    /// Stops the server's processes where they are (SIGSTOP), as a host that
    /// hangs: connections stay open and nothing answers. False when no server runs.
    bool Hang();
    /// Lets them go on (SIGCONT).
    bool Resume();

private:
    std::string dir_, conninfo_;
};

}  // namespace pgtest
