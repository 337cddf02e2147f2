// Choosing the results store.
#include "results/StoreLocation.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "platform/Environment.h"
#include "platform/Files.h"
#include "results/PgStoreLibrary.h"
#include "results/SqliteResultsStore.h"

namespace host {

namespace {

// Settles on one StoreLocation and derives the journal's folder and the store object from it. The
// command line's text and a configuration file's `store` value both pass through
// ParseStoreLocation, so one syntax and one refusal of passwords hold for both. Unusable input
// leaves as std::invalid_argument, and ReadConfigFile puts the file and line in front of a bad
// line's message.
constexpr const char* kPasswordRefused =
    "a password in the store's connection line is refused: secrets are not kept on the command line or in a "
    "plain configuration file. Put it in libpq's password file (~/.pgpass, mode 0600, or the file PGPASSFILE "
    "names), or use a service file (~/.pg_service.conf) with the password file";

// Carriage returns count as blanks because the configuration file is read in binary, where a CRLF
// line keeps its carriage return.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

StoreLocation ParseStoreLocation(const std::string& text)
{
    if (StartsWith(text, "sqlite:")) {
        const std::string path = text.substr(7);
        if (path.empty()) throw std::invalid_argument("sqlite: needs the path of the store's file");
        return {StoreLocation::Kind::Sqlite, path};
    }
    const bool uri = StartsWith(text, "postgresql://") || StartsWith(text, "postgres://");
    // A bare path such as results.db has no = and stops here with the accepted forms, before the
    // server library is asked for.
    if (!uri && text.find('=') == std::string::npos) {
        throw std::invalid_argument(
            "the store is sqlite:PATH, a postgresql://... address or a PostgreSQL "
            "connection line such as service=NAME");
    }
    // A password written as user:password@ in an address that libpq cannot
    // read is refused too, without echoing the line.
    static const std::regex kUserPassword(R"(^postgres(ql)?://[^/@?]*:[^/@?]*@)");
    // libpq reads the line, in the server store's library: a line for a
    // server opens it here, before anything runs.
    std::string error;
    const PgStoreCalls* calls = PgStoreLibrary(error);
    if (calls == nullptr) throw std::invalid_argument(error);
    const int password = calls->setsPassword(&text, &error);
    if (password < 0) {
        if (std::regex_search(text, kUserPassword) || text.find("password") != std::string::npos) {
            throw std::invalid_argument(kPasswordRefused);
        }
        throw std::invalid_argument("cannot read the store's connection line: " + Trim(error));
    }
    if (password == 1) throw std::invalid_argument(kPasswordRefused);
    return {StoreLocation::Kind::Postgres, text};
}

std::string ConfigFilePath()
{
    // A relative XDG_CONFIG_HOME is passed over for HOME, as it would make the file depend on the
    // current folder.
    const auto xdg = platform::GetEnv("XDG_CONFIG_HOME");
    if (xdg && !xdg->empty() && (*xdg)[0] == '/') return platform::JoinPath(*xdg, "tarnilo/tarnilo.conf");
    const auto home = platform::GetEnv("HOME");
    if (home && !home->empty()) return platform::JoinPath(*home, ".config/tarnilo/tarnilo.conf");
    return {};
}

ConfigSettings ReadConfigFile(const std::string& path)
{
    ConfigSettings settings;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A missing file means no settings, but one that is there and cannot be read must fail, or
        // the results would quietly go to the default store.
        if (platform::FileExists(path)) throw std::invalid_argument("cannot read " + path);
        return settings;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = path + " line " + std::to_string(number) + ": ";
        const std::string text = Trim(line);
        // A # starts a comment only at the start of a line: `clinic = A # B` keeps the value A #
        // B.
        if (text.empty() || text[0] == '#') continue;
        // The first = splits the line, so `store = service=clinic` gives the key store and the
        // value service=clinic.
        const auto equals = text.find('=');
        if (equals == std::string::npos) throw std::invalid_argument(where + "expected key = value");
        const std::string key = Trim(text.substr(0, equals));
        const std::string value = Trim(text.substr(equals + 1));
        // A repeated key overwrites the earlier value, and an empty name is accepted here, unlike
        // an empty store.
        if (key == "clinic") {
            settings.clinic = value;
            continue;
        }
        if (key == "therapist") {
            settings.therapist = value;
            continue;
        }
        if (key != "store") {
            throw std::invalid_argument(where + "unknown setting \"" + key + "\" (known: store, clinic, therapist)");
        }
        if (value.empty()) throw std::invalid_argument(where + "store needs a value");
        try {
            settings.store = ParseStoreLocation(value);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(where + e.what());
        }
    }
    return settings;
}

std::optional<StoreLocation> StoreInConfigFile(const std::string& path)
{
    return ReadConfigFile(path).store;
}

StoreLocation ChooseStoreLocation(const std::optional<std::string>& storeOption, const std::string& dataDir,
                                  bool dataGiven)
{
    if (storeOption) return ParseStoreLocation(*storeOption);
    // A data folder named on the command line is meant more than the
    // configuration file.
    if (!dataGiven) {
        // A bad configuration file throws from here instead of falling through to the default
        // store.
        const std::string config = ConfigFilePath();
        if (!config.empty()) {
            if (auto configured = StoreInConfigFile(config)) return *configured;
        }
    }
    return {StoreLocation::Kind::Sqlite, SqliteResultsStore::FileIn(dataDir)};
}

std::string JournalFolder(const StoreLocation& location, const std::string& dataDir)
{
    if (location.kind == StoreLocation::Kind::Sqlite) {
        // The path /data/a.db gives /data; a bare a.db has an empty parent, which becomes the
        // current folder.
        const std::string folder = std::filesystem::path(location.target).parent_path().string();
        return folder.empty() ? std::string(".") : folder;
    }
    return dataDir;
}

std::unique_ptr<ResultsStore> MakeResultsStore(const StoreLocation& location)
{
    // Every kind but Postgres ends up as an SQLite file, so a new Kind needs a branch of its own
    // here.
    if (location.kind == StoreLocation::Kind::Postgres) return MakePgResultsStore(location.target);
    return std::make_unique<SqliteResultsStore>(location.target);
}

}  // namespace host
