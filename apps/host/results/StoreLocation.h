// Where the results are kept: an SQLite file of this workstation (the
// default, in the data folder) or a PostgreSQL server the clinic shares.
// Chosen by --store, else by the data folder given with --data, else by a
// "store = ..." line in the user's tarnilo.conf, else the default file.
// A connection line never carries a password: secrets are not kept on the
// command line or in a plain configuration file, but in libpq's password
// file, a service file or the environment.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "results/ResultsStore.h"

namespace host {

struct StoreLocation {
    enum class Kind { Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    std::string target;  // the file's path, or the connection line

    bool operator==(const StoreLocation&) const = default;
};

/// `sqlite:PATH`, a PostgreSQL URI (postgresql://..., postgres://...), or a
/// key=value connection line such as `service=NAME`. Throws
/// std::invalid_argument with a message for the user (a password refused).
StoreLocation ParseStoreLocation(const std::string& text);

/// $XDG_CONFIG_HOME/tarnilo/tarnilo.conf, else ~/.config/tarnilo/tarnilo.conf
/// (empty when neither is known).
std::string ConfigFilePath();

/// What the configuration file sets: the store, and the names a report
/// carries in its header.
struct ConfigSettings {
    std::optional<StoreLocation> store;  // `store = ...`
    std::string clinic;                  // `clinic = ...`, UTF-8
    std::string therapist;               // `therapist = ...`, UTF-8
};

/// The configuration file's settings; all empty when there is no file.
/// The file holds `key = value` lines, blank lines and `#` comments. Throws
/// std::invalid_argument naming the file and the line of a bad line.
ConfigSettings ReadConfigFile(const std::string& path);

/// The store named by the configuration file's `store = ...` line, if any;
/// throws as ReadConfigFile.
std::optional<StoreLocation> StoreInConfigFile(const std::string& path);

/// The store in use: --store, else the data folder's file when --data was
/// given, else the configuration file's, else the default data folder's.
StoreLocation ChooseStoreLocation(const std::optional<std::string>& storeOption, const std::string& dataDir,
                                  bool dataGiven);

/// Where the pending journal of a store lives: beside an SQLite file, and in
/// the workstation's data folder for a server.
std::string JournalFolder(const StoreLocation& location, const std::string& dataDir);

/// A new store for the location (not yet opened). Each call makes its own,
/// so that a second thread can have one for the same location.
std::unique_ptr<ResultsStore> MakeResultsStore(const StoreLocation& location);

}  // namespace host
