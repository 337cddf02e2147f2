// The server store lives in a library of its own, beside the program, which
// the host opens only when a server store is used: libpq and what it brings
// (TLS, Kerberos, LDAP) are not loaded at every start. This is what the host
// and that library agree on.
#pragma once

#include <memory>
#include <string>

#include "results/ResultsStore.h"

namespace host {

/// The library's file name, looked for in the program's own folder.
inline constexpr const char* kPgStoreLibraryFile = "libtarnilo-pgstore.so";

/// Its one entry point, which gives the calls below. Both sides are built
/// from the same sources, so the structures pass as they are; the number in
/// the name changes with them, so that a library left from another build is
/// refused, not misread.
inline constexpr const char* kPgStoreEntryPoint = "tarnilo_pgstore_2";

struct PgStoreCalls {
    /// A new store for the connection line (not yet opened); null only when
    /// it could not be made, with the reason in `error`.
    ResultsStore* (*make)(const std::string* conninfo, std::string* error);
    /// 1 when the line sets a password, 0 when not, -1 when libpq cannot
    /// read it (its reason in `error`).
    int (*setsPassword)(const std::string* conninfo, std::string* error);
};

using PgStoreEntryFn = const PgStoreCalls* (*)();

/// The library's calls, opened on first use and kept loaded; null with the
/// reason in `error` when the library is missing or of another build.
const PgStoreCalls* PgStoreLibrary(std::string& error);

/// A new server store for the connection line; throws std::runtime_error
/// when the library cannot be opened.
std::unique_ptr<ResultsStore> MakePgResultsStore(const std::string& conninfo);

}  // namespace host
