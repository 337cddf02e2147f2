// Choosing the store: sqlite:PATH or a PostgreSQL connection line, never
// one with a password; the configuration file's store line, its bad lines
// told by number; --store and --data before the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/Files.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreLocation.h"
#include "support/TempDir.h"

namespace {

TEST(StoreLocation, IsAFileOrAServerAndNeverCarriesAPassword)
{
    using Kind = host::StoreLocation::Kind;
    const std::pair<std::string, Kind> good[] = {
        {"sqlite:/srv/tarnilo.sqlite", Kind::Sqlite},
        {"postgresql://room2@db.clinic/tarnilo?sslmode=verify-full", Kind::Postgres},
        {"postgres://db.clinic:5433/tarnilo", Kind::Postgres},
        {"service=clinic", Kind::Postgres},
        {"host=db.clinic dbname=tarnilo user=room2 sslmode=verify-full", Kind::Postgres},
    };
    for (const auto& [text, kind] : good) {
        EXPECT_EQ(host::ParseStoreLocation(text).kind, kind) << text;
    }
    EXPECT_EQ(host::ParseStoreLocation("sqlite:a b.sqlite").target, "a b.sqlite");

    const std::pair<std::string, std::string> bad[] = {
        {"postgresql://room2:Pw7x9q@db.clinic/tarnilo", "password file"},
        {"postgresql://room2@db.clinic/tarnilo?password=Pw7x9q", "password file"},
        {"host=db.clinic password=Pw7x9q", "password file"},
        {"postgresql://room2:Pw7x9q@db.clinic/tarnilo?bogus=1", "password file"},
        {"host='db.clinic", "cannot read the store's connection line"},
        {"sqlite:", "needs the path"},
        {"/srv/tarnilo.sqlite", "sqlite:PATH"},
    };
    for (const auto& [text, message] : bad) {
        try {
            host::ParseStoreLocation(text);
            ADD_FAILURE() << text << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("Pw7x9q"), std::string::npos) << "the password was echoed";
        }
    }
}

TEST(StoreLocation, TheConfigurationFileNamesTheStoreAndBadLinesAreToldByNumber)
{
    testsupport::TempDir dir;
    setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
    platform::CreateFolder(dir / "tarnilo");
    const std::string conf = dir / "tarnilo/tarnilo.conf";
    EXPECT_EQ(host::ConfigFilePath(), conf);
    const auto own = host::ChooseStoreLocation(std::nullopt, dir / "data", false);
    EXPECT_EQ(own.target, host::SqliteResultsStore::FileIn(dir / "data")) << "no file: the data folder's store";

    std::ofstream(conf) << "# the clinic's server\n\n  store = service=clinic  \n";
    EXPECT_EQ(host::ChooseStoreLocation(std::nullopt, dir / "data", false).target, "service=clinic");
    EXPECT_EQ(host::ChooseStoreLocation(std::nullopt, dir / "data", true).kind, host::StoreLocation::Kind::Sqlite)
        << "--data on the command line wins over the file";
    EXPECT_EQ(host::ChooseStoreLocation("sqlite:x.sqlite", dir / "data", true).target, "x.sqlite");

    const std::pair<std::string, std::string> bad[] = {
        {"store = service=clinic\nstor = x\n", "tarnilo.conf line 2: unknown setting \"stor\""},
        {"# x\nstore service\n", "tarnilo.conf line 2: expected key = value"},
        {"store = postgresql://u:pw@db/t\n", "tarnilo.conf line 1: a password"},
        {"store =\n", "tarnilo.conf line 1: store needs a value"},
    };
    for (const auto& [text, message] : bad) {
        std::ofstream(conf, std::ios::trunc) << text;
        try {
            host::ChooseStoreLocation(std::nullopt, dir / "data", false);
            ADD_FAILURE() << text << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
