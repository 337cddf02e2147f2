// Several scripted hosts writing to one store at once, on the SQLite file
// and on the PostgreSQL server: every result once, none without its
// patient, one patient per name whatever its letter case. Then the same
// store exported with --store, a workstation's file copied in twice with
// --import-sqlite, and an entry the store refuses (a name the server's index
// cannot hold, a blank one in the file) first in the journal holding up no
// run and no import.
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <thread>

#include "HostProcess.h"
#include "StoreBackends.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"

using hosttest::Quote;

namespace {

constexpr const char* kTraining = "show 1 1\nkey ESC\nwait 30\n";

class StoreHosts : public storetest::StoreBackend {
protected:
    void SetUp() override
    {
        StoreBackend::SetUp();
        hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n");
    }
    hosttest::HostRun Host(const std::string& args)
    {
        return hosttest::RunHost(args, "APPDATA=" + Quote(dir / "appdata") + " XDG_CONFIG_HOME=" + Quote(dir / "conf"));
    }
    hosttest::HostRun Scripted(const std::string& storeArgs, const std::string& patient, int trainings)
    {
        std::string script = "init\n";
        for (int i = 0; i < trainings; ++i) script += kTraining;
        // A file of each host's own: hosts started together must not read a
        // script another is still writing.
        const std::string path = dir / ("script" + std::to_string(trainings) + "-" +
                                        std::to_string(std::hash<std::string>{}(patient)) + ".txt");
        std::ofstream(path) << script;
        return Host("--headless --script " + Quote(path) + " --program-dir " + Quote(dir.Path()) +
                    " --clock 2026-03-02T09:00:00 " + storeArgs + " --patient " + Quote(patient));
    }
};
STORE_TEST_ON_BOTH_STORES(StoreHosts);

TEST_P(StoreHosts, HostsWritingAtOnceStoreEveryResultOnceWithItsPatient)
{
    // Half the hosts train Zofia, half Jan, each spelling the name its own way.
    const std::string names[] = {"Zofia Łąka", "ZOFIA ŁĄKA", "zofia łąka", "ZoFiA ŁąKa",
                                 "Jan Nowak",  "JAN NOWAK",  "jan nowak",  " Jan Nowak "};
    constexpr int kHosts = 8, kEach = 25;
    std::vector<hosttest::HostRun> runs(kHosts);
    std::vector<std::thread> hosts;
    const auto start = std::chrono::steady_clock::now();
    for (int h = 0; h < kHosts; ++h) {
        hosts.emplace_back([&, h] {
            runs[h] = Scripted("--store " + Quote(StoreArgument()) + " --data " +
                                   Quote(dir / ("host" + std::to_string(h))),
                               names[h], kEach);
        });
    }
    for (auto& t : hosts) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::set<std::string> reported;
    for (const auto& run : runs) {
        EXPECT_EQ(run.status, 0) << run.errors;
        for (const auto& r : run.Of("results")) {
            EXPECT_TRUE(r.Find("stored")->boolean);
            reported.insert(r.Find("resultId")->text);
        }
    }
    EXPECT_EQ(reported.size(), size_t{kHosts * kEach});

    auto store = Make();
    ASSERT_TRUE(store->Open());
    const auto patients = store->Patients();
    ASSERT_EQ(patients.size(), 2u) << "one patient per name";
    std::set<int64_t> patientIds;
    for (const auto& p : patients) patientIds.insert(p.id);
    std::set<std::string> stored;
    size_t rows = 0;
    for (const auto& t : store->Trainings(std::nullopt)) {
        EXPECT_TRUE(t.patientId && patientIds.count(*t.patientId)) << "a training without its patient";
        stored.insert(t.resultId);
        ++rows;
    }
    EXPECT_EQ(rows, stored.size()) << "a result stored twice";
    EXPECT_EQ(stored, reported);
    std::cout << GetParam() << ": " << kHosts << " hosts, " << rows << " results in " << seconds << " s, patients "
              << patients.size() << ", doubles " << rows - stored.size() << "\n";

    // The export reads the same store.
    const auto csv = Host("--export-csv - --store " + Quote(StoreArgument()) + " --patient 'ZOFIA łąka'");
    EXPECT_EQ(csv.status, 0) << csv.errors;
    EXPECT_EQ(csv.lines.size(), size_t{1 + kHosts / 2 * kEach});
}

TEST_P(StoreHosts, AWorkstationsFileIsCopiedInOnceHoweverOftenItIsImported)
{
    const std::string workstation = dir / "workstation";
    ASSERT_EQ(Scripted("--data " + Quote(workstation), "Ewa Kłos", 2).status, 0);
    ASSERT_EQ(Scripted("--data " + Quote(workstation), "Olek", 1).status, 0);
    const std::string file = host::SqliteResultsStore::FileIn(workstation);

    const auto first = Host("--import-sqlite " + Quote(file) + " --store " + Quote(StoreArgument()));
    EXPECT_EQ(first.status, 0) << first.errors;
    ASSERT_EQ(first.lines.size(), 1u);
    EXPECT_EQ(first.lines[0].rfind("copied 2 patient(s) and 3 training(s) from " + file + " into ", 0), 0u)
        << first.lines[0];
    EXPECT_NE(first.lines[0].find("; already there: 0 patient(s) and 0 training(s)"), std::string::npos);

    const auto second = Host("--import-sqlite " + Quote(file) + " --store " + Quote(StoreArgument()));
    EXPECT_EQ(second.status, 0) << second.errors;
    ASSERT_EQ(second.lines.size(), 1u);
    EXPECT_NE(second.lines[0].find("copied 0 patient(s) and 0 training(s)"), std::string::npos) << second.lines[0];
    EXPECT_NE(second.lines[0].find("already there: 2 patient(s) and 3 training(s)"), std::string::npos);

    auto store = Make();
    ASSERT_TRUE(store->Open());
    EXPECT_EQ(store->Trainings(std::nullopt).size(), 3u);
    // A report of the copied history from the target store.
    const auto report = Host("--report-pdf " + Quote(dir / "ewa.pdf") + " --store " + Quote(StoreArgument()) +
                             " --patient 'ewa kłos' --program-dir " + Quote(dir.Path()));
    EXPECT_EQ(report.status, 0) << report.errors;
    EXPECT_TRUE(platform::FileExists(dir / "ewa.pdf"));

    const auto missing = Host("--import-sqlite " + Quote(dir / "none.sqlite") + " --store " + Quote(StoreArgument()));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("there is no store at"), std::string::npos) << missing.errors;
    if (!IsServer()) {
        const auto itself = Host("--import-sqlite " + Quote(Location().target) + " --store " + Quote(StoreArgument()));
        EXPECT_EQ(itself.status, 1);
        EXPECT_NE(itself.errors.find("is the store it would be copied into"), std::string::npos) << itself.errors;
    }
}

TEST(StoreOptions, APasswordOnTheCommandLineIsRefusedBeforeAnythingRuns)
{
    const auto run = hosttest::RunHost("--export-csv - --store 'postgresql://room2:Pw7x9q@127.0.0.1:1/tarnilo'");
    EXPECT_EQ(run.status, 64);
    EXPECT_NE(run.errors.find("libpq's password file"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("Pw7x9q"), std::string::npos);
    const auto alone = hosttest::RunHost("--import-sqlite x.sqlite");
    EXPECT_EQ(alone.status, 64);
}

TEST_P(StoreHosts, AnEntryTheStoreRefusesFirstInTheJournalHoldsUpNothing)
{
    // A name the server's index cannot hold (10 kB that do not compress); the file holds any, but not a blank one.
    std::string refusedName = "   ";
    if (IsServer()) {
        refusedName.clear();
        while (refusedName.size() < 10240) refusedName += host::NewUid();
    }
    const std::string data = dir / "workstation";
    const std::string journal = host::PendingJournal::FileIn(host::JournalFolder(Location(), data));
    platform::CreateFolder(data);
    platform::CreateFolder(host::JournalFolder(Location(), data));
    host::TrainingRecord record;
    std::ofstream(journal) << host::PendingResult::Of(record, {host::NewUid(), refusedName}, "Brevanto").ToLine()
                           << "\n";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto r = Scripted("--store " + Quote(StoreArgument()) + " --data " + Quote(data), "Anna", 1);
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(r.Of("refused").size(), run == 0 ? 1u : 0u);
        ASSERT_EQ(r.Of("results").size(), 1u);
        EXPECT_TRUE(r.Of("results")[0].Find("stored")->boolean);
    }
    EXPECT_FALSE(platform::FileExists(journal));
    if (!IsServer()) return;

    // Nor does a patient of that name hold up copying a workstation's history.
    const std::string other = host::SqliteResultsStore::FileIn(dir / "other");
    {
        host::SqliteResultsStore source(other);
        ASSERT_TRUE(source.Open());
        ASSERT_TRUE(source.AddTraining(record, source.AddPatient(refusedName), "Brevanto"));
        const auto olek = source.AddPatient("Olek");
        ASSERT_TRUE(source.AddTraining(record, olek, "Brevanto"));
        ASSERT_TRUE(source.AddTraining(record, olek, "Brevanto"));
    }
    // The import tidies names before they reach the server: one too long for
    // it is left out and named, and the rest is copied.
    const auto copied = Host("--import-sqlite " + Quote(other) + " --store " + Quote(StoreArgument()));
    EXPECT_EQ(copied.status, 3) << copied.errors;
    ASSERT_FALSE(copied.lines.empty());
    EXPECT_NE(copied.lines[0].find("copied 1 patient(s) and 2 training(s)"), std::string::npos) << copied.lines[0];
    EXPECT_NE(copied.errors.find("longer than 200 characters"), std::string::npos) << copied.errors.substr(0, 300);
}

}  // namespace
