// The test cases that every results store must pass run once on each: the
// SQLite file always, the PostgreSQL server when TARNILO_TEST_PG names one
// (else those cases are skipped, saying so), each case in a schema of its
// own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PostgresServers.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreLocation.h"
#include "support/TempDir.h"

namespace storetest {

/// A training's record with a few fields set, told apart by `correct`.
inline host::TrainingRecord Record(int correct, const std::string& props = "BrevantoCkPoziom=1; ")
{
    host::TrainingRecord r;
    r.StartTime = 46083.375 + correct;
    r.CzasPracy = 0.01;
    r.LevelStart = 3;
    r.LevelStop = 5;
    r.Correct = correct;
    r.Incorrect = 2;
    r.Total = correct + 2;
    r.Score = 33.333332f;
    r.MinReaction = 60;
    r.Props = props;
    r.Percent = 99.0;
    r.UsrBreak = 1;
    return r;
}

class StoreBackend : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (!IsServer()) return;
        const auto server = pgtest::TestServer();
        if (!server) GTEST_SKIP() << pgtest::kNoServer;
        schema = std::make_unique<pgtest::Schema>(*server);
        ASSERT_EQ(schema->Error(), "") << "cannot make the test's schema";
    }
    bool IsServer() const { return GetParam() == "postgresql"; }
    /// What --store names.
    std::string StoreArgument() const
    {
        return IsServer() ? schema->Conninfo() : "sqlite:" + host::SqliteResultsStore::FileIn(dir / "data");
    }
    host::StoreLocation Location() const { return host::ParseStoreLocation(StoreArgument()); }
    /// A new store of the test's location, not yet opened.
    std::unique_ptr<host::ResultsStore> Make() const { return host::MakeResultsStore(Location()); }

    testsupport::TempDir dir;
    std::unique_ptr<pgtest::Schema> schema;
};

}  // namespace storetest

#define STORE_TEST_ON_BOTH_STORES(Suite)                                                   \
    INSTANTIATE_TEST_SUITE_P(BothStores, Suite, ::testing::Values("sqlite", "postgresql"), \
                             [](const ::testing::TestParamInfo<std::string>& info) { return info.param; })
