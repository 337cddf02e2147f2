// The scripted mode with a store: each `results` event told after the store
// has answered, saying whether the result was stored; a run whose result
// could not be stored ends with status 3 and leaves it in the journal, which
// the next run imports; `--patient` puts the patient's last settings back, so
// that a list set to "2" stays 2 run after run; `--data` without a patient
// refused; the export of a damaged store failing; patients an older
// version stored under untidy names reached by those names as written,
// while a tidy name of its own comes first; an entry the store refuses told
// as `refused` and holding up nothing; and results waiting for another
// store sharing the folder left to it and told as `waiting`; `patient`
// switching patients within a run as the window's chooser does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "HostProcess.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/SqliteResultsStore.h"
#include "support/TempDir.h"

using hosttest::Quote;
using hosttest::RunHost;

namespace {

constexpr const char* kTraining = "show 1 1\nkey ESC\nwait 30\n";

class ScriptedStore : public ::testing::Test {
protected:
    void SetUp() override { hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n"); }

    hosttest::HostRun Run(const std::string& script, const std::string& patient = "Anna Żak",
                          const std::string& more = "")
    {
        std::ofstream(dir / "script.txt") << script;
        return RunHost("--headless --script " + Quote(dir / "script.txt") + " --program-dir " + Quote(dir.Path()) +
                           " --clock 2026-03-02T09:00:00 --data " + Quote(dir / "data") +
                           (patient.empty() ? "" : " --patient " + Quote(patient)) + more,
                       "APPDATA=" + Quote(dir / "appdata"));
    }
    size_t StoredOf(const std::string& name)
    {
        host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
        store.Open();
        const auto patient = store.FindPatient(name);
        return patient ? store.Trainings(patient->id).size() : 0;
    }

    testsupport::TempDir dir;
};

TEST_F(ScriptedStore, ResultsAreToldAsStoredOnlyOnceTheyAre)
{
    const auto run = Run(std::string("init\n") + kTraining + kTraining);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto results = run.Of("results");
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) {
        EXPECT_TRUE(r.Find("stored")->boolean);
        EXPECT_EQ(r.Find("resultId")->text.size(), 32u);
    }
    EXPECT_EQ(StoredOf("anna żak"), 2u);
}

TEST_F(ScriptedStore, AResultTheStoreCannotTakeWaitsInTheJournalAndTheRunFails)
{
    // A folder where the store's file should be.
    std::filesystem::create_directories(host::SqliteResultsStore::FileIn(dir / "data"));
    const auto run = Run(std::string("init\n") + kTraining);
    EXPECT_EQ(run.status, 3) << run.errors;
    ASSERT_EQ(run.Of("results").size(), 1u);
    EXPECT_FALSE(run.Of("results")[0].Find("stored")->boolean);
    EXPECT_EQ(run.Of("results")[0].Find("kept")->text, "journal");
    const std::string journal = host::PendingJournal::FileIn(dir / "data");
    ASSERT_TRUE(platform::FileExists(journal));

    // The next start imports it, once.
    std::filesystem::remove(host::SqliteResultsStore::FileIn(dir / "data"));
    const auto next = Run("info\n");
    EXPECT_EQ(next.status, 0) << next.errors;
    EXPECT_FALSE(platform::FileExists(journal));
    EXPECT_EQ(StoredOf("Anna Żak"), 1u);
    Run("info\n");
    EXPECT_EQ(StoredOf("Anna Żak"), 1u);
}

TEST_F(ScriptedStore, ThePatientsLastSettingsComeBackAsTheyWereSet)
{
    const auto first = Run(
        "init\nset CkSkojarzenie 1\nset CkPrezentacjaSluchowaSkojarzenia 1\n"
        "set CBLiczbaPowtorzen 2\nset EPoziom 4\n" +
        std::string(kTraining));
    ASSERT_EQ(first.status, 0) << first.errors;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const auto again = Run(std::string("init\nget CBLiczbaPowtorzen\nget EPoziom\n") + kTraining, "ANNA ŻAK");
        ASSERT_EQ(again.status, 0) << again.errors;
        ASSERT_EQ(again.Of("restore").size(), 1u);
        EXPECT_EQ(again.Of("restore")[0].Find("patient")->text, "Anna Żak");
        const auto gets = again.Of("get");
        ASSERT_EQ(gets.size(), 2u);
        EXPECT_EQ(gets[0].Find("value")->text, "2");
        EXPECT_EQ(gets[1].Find("value")->text, "4");
    }
    // Another patient starts from the panel as built.
    const auto other = Run("init\nget EPoziom\n", "Jan");
    EXPECT_TRUE(other.Of("restore").empty());
    EXPECT_EQ(other.Of("get")[0].Find("value")->text, "1");
}

TEST_F(ScriptedStore, PatientSwitchesAsTheWindowsChooserDoes)
{
    // Anna trains at level 4 with a reaction time of 3 kept while its box is
    // unticked; Jan, new, starts from the panel as built; back to Anna, her
    // settings again, disabled ones too; each result is its patient's.
    const auto run = Run("init\nset EPoziom 4\nset CkCzasReakcji 1\nset ECzasReakcji 3\nset CkCzasReakcji 0\n" +
                         std::string(kTraining) +
                         "set EPoziom 9\npatient  Jan  Nowak \nget EPoziom\nget ECzasReakcji\n" + kTraining +
                         "patient anna żak\nget EPoziom\nget ECzasReakcji\n" + kTraining);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto patients = run.Of("patient");
    ASSERT_EQ(patients.size(), 2u);
    EXPECT_EQ(patients[0].Find("patient")->text, "Jan Nowak");
    EXPECT_EQ(patients[1].Find("patient")->text, "Anna Żak");
    std::vector<std::string> values;
    for (const auto& get : run.Of("get")) values.push_back(get.Find("value")->text);
    EXPECT_EQ(values, (std::vector<std::string>{"1", "1", "4", "3"}));
    EXPECT_EQ(StoredOf("Anna Żak"), 2u);
    EXPECT_EQ(StoredOf("Jan Nowak"), 1u);

    // Not without a store, not with a name that cannot be one, not inside a training.
    std::ofstream(dir / "script.txt") << "init\npatient Jan\n";
    const auto storeless = RunHost("--headless --script " + Quote(dir / "script.txt") + " --program-dir " +
                                       Quote(dir.Path()),
                                   "APPDATA=" + Quote(dir / "appdata"));
    EXPECT_EQ(storeless.status, 2);
    for (const std::string& script :
         {std::string("init\npatient ") + std::string(201, 'a') + "\n", std::string("init\nshow 1 1\npatient Jan\n")}) {
        const auto refused = Run(script);
        EXPECT_EQ(refused.status, 2) << script;
        EXPECT_EQ(refused.Of("error").size(), 1u) << script;
    }
}

TEST_F(ScriptedStore, DataWithoutAPatientIsRefused)
{
    const auto run = Run("info\n", "");
    EXPECT_EQ(run.status, 64);
    EXPECT_NE(run.errors.find("--patient"), std::string::npos);
}

TEST_F(ScriptedStore, TheExportOfADamagedStoreFails)
{
    ASSERT_EQ(Run(std::string("init\n") + kTraining).status, 0);
    std::ofstream(host::SqliteResultsStore::FileIn(dir / "data"), std::ios::trunc) << "no longer a database";
    const auto exported = RunHost("--export-csv - --data " + Quote(dir / "data"));
    EXPECT_NE(exported.status, 0);
    EXPECT_NE(exported.errors.find("incomplete"), std::string::npos) << exported.errors;
}

TEST_F(ScriptedStore, APatientStoredUnderAnUntidyNameIsFoundByThatNameAsWritten)
{
    {
        host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
        ASSERT_TRUE(store.Open());
        // As an older version took them from the window.
        ASSERT_TRUE(store.AddPatient("Anna  Żak"));
        ASSERT_TRUE(store.AddPatient("\tTab"));
        ASSERT_TRUE(store.AddPatient("Tab"));
    }
    ASSERT_EQ(Run(std::string("init\n") + kTraining, "Anna  Żak").status, 0);
    ASSERT_EQ(Run(std::string("init\n") + kTraining, "\tTab").status, 0);
    host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
    ASSERT_TRUE(store.Open());
    ASSERT_EQ(store.Patients().size(), 3u) << "no patient added";
    std::map<std::string, size_t> trainings;
    for (const auto& p : store.Patients()) trainings[p.name] = store.Trainings(p.id).size();
    EXPECT_EQ(trainings, (std::map<std::string, size_t>{{"Anna  Żak", 1}, {"\tTab", 0}, {"Tab", 1}}));

    const auto exported = RunHost("--export-csv - --data " + Quote(dir / "data") + " --patient " + Quote("Anna  Żak"));
    EXPECT_EQ(exported.status, 0) << exported.errors;
    EXPECT_EQ(exported.lines.size(), 2u) << "the header and the training";
}

TEST_F(ScriptedStore, AnEntryTheStoreRefusesIsToldAndHoldsUpNothing)
{
    ASSERT_EQ(Run(std::string("init\n") + kTraining).status, 0);
    // A line from an earlier run whose patient has no name, first in the journal.
    host::TrainingRecord record;
    const auto poison = host::PendingResult::Of(record, {host::NewUid(), "  "}, "Brevanto");
    std::ofstream(host::PendingJournal::FileIn(dir / "data")) << poison.ToLine() << "\n";

    const auto run = Run(std::string("init\n") + kTraining);
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.Of("refused").size(), 1u);
    EXPECT_EQ(run.Of("refused")[0].Find("resultId")->text, poison.resultId);
    EXPECT_NE(run.Of("refused")[0].Find("reason")->text.find("without its patient"), std::string::npos);
    EXPECT_EQ(run.Of("refused")[0].Find("file")->text, dir / "data/tarnilo-pending.refused.jsonl");
    EXPECT_TRUE(run.Of("results")[0].Find("stored")->boolean);
    EXPECT_TRUE(run.Of("waiting").empty());
    EXPECT_EQ(StoredOf("Anna Żak"), 2u);
    EXPECT_FALSE(platform::FileExists(host::PendingJournal::FileIn(dir / "data")));
}

TEST_F(ScriptedStore, ResultsForAnotherStoreOnTheFolderWaitForItAndAreToldOf)
{
    ASSERT_EQ(Run(std::string("init\n") + kTraining).status, 0);
    // The folder's store cannot be opened for a while: a result waits for it.
    const std::string file = host::SqliteResultsStore::FileIn(dir / "data");
    std::filesystem::rename(file, dir / "aside.sqlite");
    std::filesystem::create_directories(file);
    ASSERT_EQ(Run(std::string("init\n") + kTraining).status, 3);

    // Another store in the same folder shares the journal and leaves it alone.
    const std::string other = dir / "data/other.sqlite";
    const auto elsewhere = Run(std::string("init\n") + kTraining, "Jan", " --store sqlite:" + Quote(other));
    EXPECT_EQ(elsewhere.status, 0) << elsewhere.errors;
    EXPECT_TRUE(elsewhere.Of("results")[0].Find("stored")->boolean);
    const auto waiting = elsewhere.Of("waiting");
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].Find("store")->text, file);
    EXPECT_FALSE(waiting[0].Find("inUse")->boolean);
    EXPECT_EQ(waiting[0].Find("results")->Int(), 1);
    host::SqliteResultsStore otherStore(other);
    ASSERT_TRUE(otherStore.Open());
    EXPECT_FALSE(otherStore.FindPatient("Anna Żak")) << "a result reached a store it was not meant for";

    // Back in place, the store takes what waited for it.
    std::filesystem::remove(file);
    std::filesystem::rename(dir / "aside.sqlite", file);
    const auto back = Run("info\n");
    EXPECT_EQ(back.status, 0) << back.errors;
    EXPECT_TRUE(back.Of("waiting").empty());
    EXPECT_EQ(StoredOf("Anna Żak"), 2u);
    EXPECT_FALSE(platform::FileExists(host::PendingJournal::FileIn(dir / "data")));
}

}  // namespace
