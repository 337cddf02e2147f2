// The PostgreSQL store's own behaviour: the timeouts added to a connection
// line that does not set them, a server that does not answer (offline at
// once, tried again only when opened again), a server stopped during a run
// and started again (nothing lost, nothing twice, the scripted host
// importing its journal at the next start, the window's sender thread
// reaching it again), a hung server given up within the connect timeout,
// a schema of a newer program.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>

#include "HostProcess.h"
#include "StoreBackends.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/PgResultsStore.h"
#include "results/ResultsKeeper.h"
#include "results/ResultsSender.h"
#include "results/StoreIdentity.h"

using storetest::Record;

namespace {

std::map<std::string, std::string> Parameters(const std::string& conninfo)
{
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : host::PgResultsStore::ConnectParameters(conninfo)) out[k] = v;
    return out;
}

TEST(PgStore, TimeoutsAreAddedOnlyWhereTheLineSetsNone)
{
    auto p = Parameters("host=db.clinic dbname=tarnilo");
    EXPECT_EQ(p["connect_timeout"], "5");
    EXPECT_EQ(p["keepalives"], "1");
    EXPECT_EQ(p["tcp_user_timeout"], "10000");
    EXPECT_EQ(p["dbname"], "host=db.clinic dbname=tarnilo");
    // The line's own settings win (they come after the defaults, and the
    // default is left out).
    p = Parameters("postgresql://db.clinic/tarnilo?connect_timeout=2&sslmode=verify-full");
    EXPECT_EQ(p.count("connect_timeout"), 0u);
    EXPECT_EQ(host::PgResultsStore::ConnectParameters("service=clinic").back().first, "dbname");
}

TEST(PgStore, AServerThatDoesNotAnswerIsOfflineAndNotAskedAgainUntilOpened)
{
    // A port nobody listens on.
    host::PgResultsStore store("host=127.0.0.1 port=1 dbname=tarnilo user=therapist connect_timeout=2");
    EXPECT_TRUE(store.Remote());
    EXPECT_EQ(store.BackupWhere(), "");
    EXPECT_FALSE(store.Open());
    EXPECT_EQ(store.Problem(), host::StoreProblem::Offline);
    EXPECT_NE(store.LastError().find("127.0.0.1"), std::string::npos) << store.LastError();
    EXPECT_EQ(store.Store(host::PendingResult::Of(Record(1), {host::NewUid(), "Anna"}, "B")),
              host::StoreOutcome::Failed);
    EXPECT_TRUE(store.Patients().empty());
    EXPECT_FALSE(store.LastReadComplete());
}

TEST(PgStore, WhereNamesTheServerAndNeverAPassword)
{
    host::PgResultsStore store("host=db.clinic port=5433 dbname=tarnilo user=room2");
    EXPECT_EQ(store.Where(), "PostgreSQL database tarnilo on db.clinic:5433 as room2");
    EXPECT_EQ(host::PgResultsStore("service=clinic").Where(), "PostgreSQL service clinic");
}

TEST(PgStore, ASchemaOfANewerProgramIsRefused)
{
    const auto server = pgtest::TestServer();
    if (!server) GTEST_SKIP() << pgtest::kNoServer;
    pgtest::Schema schema(*server);
    ASSERT_TRUE(host::PgResultsStore(schema.Conninfo()).Open());
    ASSERT_EQ(pgtest::Exec(schema.Conninfo(), "UPDATE schema_version SET version = 99"), "");
    host::PgResultsStore store(schema.Conninfo());
    EXPECT_FALSE(store.Open());
    EXPECT_EQ(store.Problem(), host::StoreProblem::Newer);
    EXPECT_NE(store.LastError().find("newer program (schema 99)"), std::string::npos) << store.LastError();
}

TEST(PgStore, ASchemaOfVersion3GetsAnIdentityOfItsOwnWhenMigrated)
{
    const auto server = pgtest::TestServer();
    if (!server) GTEST_SKIP() << pgtest::kNoServer;
    pgtest::Schema schema(*server);
    std::string before;
    {
        host::PgResultsStore store(schema.Conninfo());
        ASSERT_TRUE(store.Open()) << store.LastError();
        before = store.StoreId();
        ASSERT_TRUE(store.AddPatient("Ewa"));
    }
    // The schema as the program before it left it.
    ASSERT_EQ(
        pgtest::Exec(
            schema.Conninfo(),
            "DROP TABLE store_identity, own_words; ALTER TABLE trainings DROP COLUMN Material; "
            "ALTER TABLE patients DROP COLUMN code, DROP COLUMN note, DROP COLUMN archived, DROP COLUMN material; "
            "UPDATE schema_version SET version = 3"),
        "");
    host::PgResultsStore store(schema.Conninfo());
    ASSERT_TRUE(store.Open()) << store.LastError();
    EXPECT_EQ(store.SchemaVersion(), host::ResultsStore::kSchemaVersion);
    EXPECT_EQ(store.StoreId().size(), 32u);
    EXPECT_NE(store.StoreId(), before);
    EXPECT_TRUE(store.FindPatient("ewa"));
}

TEST(PgStore, AServerStoppedDuringARunLosesNothingAndStoresNothingTwice)
{
    if (!pgtest::TestServer()) GTEST_SKIP() << pgtest::kNoServer;
    pgtest::OwnServer server;
    ASSERT_NE(server.Conninfo(), "") << "cannot start a server of the test's own";
    testsupport::TempDir dir;
    const host::PatientIdentity anna{host::NewUid(), "Anna Żak"};

    host::PgResultsStore store(server.Conninfo());
    host::PendingJournal journal(host::PendingJournal::FileIn(dir / "data"));
    host::StoreIdentity identity(server.Conninfo(), dir / "data");
    host::ResultsKeeper keeper(store, journal, identity);
    ASSERT_TRUE(store.Open()) << store.LastError();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(keeper.Submit(host::PendingResult::Of(Record(i), anna, "B")), host::KeptIn::Store);
    }
    ASSERT_TRUE(server.Stop());
    for (int i = 3; i < 6; ++i) {
        ASSERT_EQ(keeper.Submit(host::PendingResult::Of(Record(i), anna, "B")), host::KeptIn::Journal)
            << keeper.LastError();
    }
    EXPECT_EQ(store.Problem(), host::StoreProblem::Offline);
    EXPECT_EQ(keeper.Pending(), 3u);

    ASSERT_TRUE(server.Start());
    // Not connected again behind the caller's back: only when it opens it.
    EXPECT_FALSE(keeper.Retry());
    ASSERT_TRUE(store.Open()) << store.LastError();
    EXPECT_TRUE(keeper.Retry()) << keeper.LastError();
    EXPECT_EQ(keeper.Submit(host::PendingResult::Of(Record(6), anna, "B")), host::KeptIn::Store);

    // The scripted host while the server is down keeps its result in the
    // journal, and sends it at its next start.
    hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n");
    std::ofstream(dir / "script.txt") << "init\nshow 1 1\nkey ESC\nwait 30\n";
    auto runHost = [&] {
        return hosttest::RunHost("--headless --script " + hosttest::Quote(dir / "script.txt") + " --program-dir " +
                                     hosttest::Quote(dir.Path()) + " --clock 2026-03-02T09:00:00 --store " +
                                     hosttest::Quote(server.Conninfo()) + " --data " + hosttest::Quote(dir / "host") +
                                     " --patient 'ANNA ŻAK'",
                                 "APPDATA=" + hosttest::Quote(dir / "appdata"));
    };
    ASSERT_TRUE(server.Stop());
    const auto down = runHost();
    EXPECT_EQ(down.status, 3) << down.errors;
    ASSERT_EQ(down.Of("results").size(), 1u);
    EXPECT_EQ(down.Of("results")[0].Find("kept")->text, "journal");
    ASSERT_TRUE(server.Start());
    const auto up = runHost();
    EXPECT_EQ(up.status, 0) << up.errors;

    host::PgResultsStore reader(server.Conninfo());
    ASSERT_TRUE(reader.Open());
    ASSERT_EQ(reader.Patients().size(), 1u);
    const auto all = reader.Trainings(std::nullopt);
    EXPECT_EQ(all.size(), 9u);
    std::set<std::string> ids;
    for (const auto& t : all) ids.insert(t.resultId);
    EXPECT_EQ(ids.size(), all.size());
    EXPECT_TRUE(platform::FileExists(host::PendingJournal::FileIn(dir / "host")) == false);
}

TEST(PgStore, AHungServerIsGivenUpWithinTheConnectTimeoutAndTakesTheResultsOnceItGoesOn)
{
    if (!pgtest::TestServer()) GTEST_SKIP() << pgtest::kNoServer;
    pgtest::OwnServer server;
    ASSERT_NE(server.Conninfo(), "") << "cannot start a server of the test's own";
    testsupport::TempDir dir;
    const host::PatientIdentity anna{host::NewUid(), "Anna Żak"};
    const std::string conninfo = server.Conninfo() + " connect_timeout=2";

    host::PgResultsStore store(conninfo);
    host::PendingJournal journal(host::PendingJournal::FileIn(dir / "data"));
    host::StoreIdentity identity(conninfo, dir / "data");
    host::ResultsKeeper keeper(store, journal, identity);
    ASSERT_TRUE(store.Open()) << store.LastError();
    ASSERT_EQ(keeper.Submit(host::PendingResult::Of(Record(0), anna, "B")), host::KeptIn::Store);

    // Its processes stopped: the connection stays open and nothing answers.
    // Without a deadline of its own the call would wait as long as the hang.
    ASSERT_TRUE(server.Hang());
    const auto hungAt = std::chrono::steady_clock::now();
    EXPECT_EQ(keeper.Submit(host::PendingResult::Of(Record(1), anna, "B")), host::KeptIn::Journal);
    EXPECT_EQ(store.Problem(), host::StoreProblem::Offline);
    EXPECT_NE(keeper.LastError().find("did not answer within 2 s"), std::string::npos) << keeper.LastError();
    // A connect to the hung server is given up the same way.
    EXPECT_FALSE(store.Open());
    EXPECT_EQ(store.Problem(), host::StoreProblem::Offline);
    EXPECT_EQ(keeper.Submit(host::PendingResult::Of(Record(2), anna, "B")), host::KeptIn::Journal);
    // Two deadlines of 2 s and nothing more (a generous bound: not a speed test).
    EXPECT_LT(std::chrono::steady_clock::now() - hungAt, std::chrono::seconds(30));

    ASSERT_TRUE(server.Resume());
    ASSERT_TRUE(store.Open()) << store.LastError();
    EXPECT_TRUE(keeper.Retry()) << keeper.LastError();
    const auto all = store.Trainings(std::nullopt);
    std::set<std::string> ids;
    for (const auto& t : all) ids.insert(t.resultId);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(ids.size(), 3u);
}

TEST(PgStore, TheWindowsSenderReachesAServerThatCameBackAndSendsEachResultOnce)
{
    if (!pgtest::TestServer()) GTEST_SKIP() << pgtest::kNoServer;
    pgtest::OwnServer server;
    ASSERT_NE(server.Conninfo(), "") << "cannot start a server of the test's own";
    testsupport::TempDir dir;
    const host::PatientIdentity anna{host::NewUid(), "Anna Żak"};
    const std::string conninfo = server.Conninfo();

    host::PgResultsStore store(conninfo);
    host::PendingJournal journal(host::PendingJournal::FileIn(dir / "data"));
    // Driven round by round here; the window's thread calls the same rounds.
    host::StoreIdentity identity(conninfo, dir / "data");
    host::ResultsSender sender([conninfo] { return std::make_unique<host::PgResultsStore>(conninfo); }, journal,
                               identity);
    host::ResultsKeeper keeper(store, journal, identity, &sender);
    ASSERT_TRUE(store.Open()) << store.LastError();

    EXPECT_EQ(keeper.Submit(host::PendingResult::Of(Record(0), anna, "B")), host::KeptIn::Journal);
    sender.SendOnce();
    EXPECT_TRUE(sender.State().online) << sender.State().lastError;
    EXPECT_EQ(sender.State().waiting, 0u);

    ASSERT_TRUE(server.Stop());
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(keeper.Submit(host::PendingResult::Of(Record(i), anna, "B")), host::KeptIn::Journal);
    }
    sender.SendOnce();
    EXPECT_FALSE(sender.State().online);
    EXPECT_EQ(sender.State().waiting, 2u);

    ASSERT_TRUE(server.Start());
    sender.SendOnce();
    EXPECT_TRUE(sender.State().online) << sender.State().lastError;
    EXPECT_EQ(sender.State().waiting, 0u);
    sender.SendOnce();  // a round more sends nothing twice

    host::PgResultsStore reader(conninfo);
    ASSERT_TRUE(reader.Open()) << reader.LastError();
    const auto all = reader.Trainings(std::nullopt);
    std::set<std::string> ids;
    for (const auto& t : all) ids.insert(t.resultId);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(journal.Read().empty());
}

}  // namespace
