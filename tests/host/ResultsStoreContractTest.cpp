// What every results store does, run on the SQLite file and on the
// PostgreSQL server: every field kept, texts passed as parameters, names
// compared without letter case (Polish letters too), a result stored once
// however often and by however many writers it is offered, never a result
// without its patient, the patient last in use, and a workstation's SQLite
// history copied in twice without a duplicate, its names tidied (the
// longest kept whole) and those that cannot be kept left out and named; a
// result the store refuses for good told apart from a failure that may pass
// (and the import skipping it), the store's own identity, a patient's
// identifier and note, and patients archived and restored with everything
// kept, for every connection; a patient's own words kept byte for byte,
// one per spelling whatever its case, each saved whole or not at all, and
// a store of the version before them migrated with the standard material.
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <thread>

#include "StoreBackends.h"
#include "platform/WaveImage.h"
#include "results/HistoryImport.h"

using storetest::Record;

namespace {

// The fixture adds a way into the storage that goes around the ResultsStore interface. Sql runs
// raw statements on the same storage the test's store uses, and RefuseSome builds on it. Both
// return an empty text on success, which is why callers compare the answer with "". The test
// bodies are shared by the two stores and ask IsServer where setup or expectation differs.
class StoreContract : public storetest::StoreBackend {
protected:
    /// Runs SQL on the test's store, beside the program.
    std::string Sql(const std::string& sql) const
    {
        // The server branch goes through the connection info of this test's schema, so the
        // statements land on the tables the store under test works with.
        if (IsServer()) return pgtest::Exec(schema->Conninfo(), sql);
        sqlite3* db = nullptr;
        std::string error;
        // The check short-circuits: when the open fails, the statements are not run. SQLite hands
        // out a handle even after most failed opens, so the message can be read from it and it
        // still has to be closed.
        if (sqlite3_open(host::SqliteResultsStore::FileIn(dir / "data").c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            // The message belongs to the connection, so it is copied into a string before
            // sqlite3_close ends its life.
            error = sqlite3_errmsg(db);
        }
        sqlite3_close(db);
        return error;
    }
    /// Makes the store refuse the patient "Odmowa" and trainings with 666
    /// correct answers, as a constraint of its own would.
    std::string RefuseSome() const
    {
        // The tables must exist, so this is called after Open, and before any row that breaks the
        // rules, since PostgreSQL checks the rows already there when a constraint is added. SQLite
        // gets triggers instead: RAISE(ABORT) undoes the insert and reports a constraint error, so
        // the store meets the same kind of failure on both sides. The triggers watch inserts, not
        // updates.
        if (IsServer()) {
            return Sql(
                "ALTER TABLE patients ADD CONSTRAINT refuse_name CHECK (name <> 'Odmowa');"
                "ALTER TABLE trainings ADD CONSTRAINT refuse_count CHECK (Correct <> 666);");
        }
        return Sql(
            "CREATE TRIGGER refuse_name BEFORE INSERT ON patients WHEN NEW.name = 'Odmowa' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
            "CREATE TRIGGER refuse_count BEFORE INSERT ON trainings WHEN NEW.Correct = 666 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
};
STORE_TEST_ON_BOTH_STORES(StoreContract);

TEST_P(StoreContract, KeepsPatientsAndTrainingsWithEveryField)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    EXPECT_EQ(store->SchemaVersion(), host::ResultsStore::kSchemaVersion);
    // Names go in as parameters: quotes are just characters.
    const auto anna = store->AddPatient("Anna O'Hara\"; DROP TABLE patients; --");
    ASSERT_TRUE(anna) << store->LastError();
    EXPECT_FALSE(store->AddPatient("Anna O'Hara\"; DROP TABLE patients; --")) << "names are unique";
    const auto jan = store->AddPatient("Jan Żółć");
    ASSERT_TRUE(jan);
    // The added name differs from "Jan Żółć" in the case of ó, ł and ć, and by a leading blank.
    // SQLite's built-in NOCASE folds just the 26 ASCII letters, so a comparison resting on it
    // would let this second patient in.
    EXPECT_FALSE(store->AddPatient(" JAN ŻÓŁĆ")) << "letter case and blanks around make no other patient";
    ASSERT_TRUE(store->RenamePatient(*jan, "Jan Żółtek"));
    // A rename obeys the same uniqueness as an addition. The refused one must leave Jan as "Jan
    // Żółtek", which the reopened store confirms below.
    EXPECT_FALSE(store->RenamePatient(*jan, "ANNA o'hara\"; DROP TABLE patients; --"));

    // The values are picked to show damage in transit. One third has no exact decimal form, the
    // start time uses the full precision of a double, and the script holds $1, a backslash and a
    // question mark, which would be misread as placeholders or escapes if the text were pasted
    // into a statement.
    host::TrainingRecord odd = Record(4, "BrevantoEPoziom=x'; y; ");
    odd.Score = 1.0f / 3.0f;
    odd.StartTime = 46083.123456789012;
    odd.Script = "zażółć $1 \\ ?";
    ASSERT_TRUE(store->AddTraining(odd, anna, "Brevanto"));
    ASSERT_TRUE(store->AddTraining(Record(7), jan, "Brevanto"));
    store->Close();

    // A second store object reads everything back, so the checks below see what was written to the
    // storage and not something the first object remembers.
    auto again = Make();
    ASSERT_TRUE(again->Open());
    ASSERT_EQ(again->Patients().size(), 2u);
    EXPECT_EQ(again->FindPatient("jan żółtek")->id, *jan);
    EXPECT_EQ(again->FindPatient("Jan Żółtek")->uid.size(), 32u);
    const auto annas = again->Trainings(anna);
    ASSERT_EQ(annas.size(), 1u);
    EXPECT_EQ(annas[0].record.ToJson(), odd.ToJson());
    EXPECT_EQ(annas[0].record.StartTime, odd.StartTime) << "the time is kept to the last bit";
    EXPECT_EQ(annas[0].moduleId, "Brevanto");
    EXPECT_EQ(annas[0].resultId.size(), 32u);
    EXPECT_EQ(again->Trainings(std::nullopt).size(), 2u);
    EXPECT_EQ(again->LastProps(*jan), Record(7).Props);
    // Asked after the reads, because a list cut short by an error looks just like a short list.
    EXPECT_TRUE(again->LastReadComplete());
}

TEST_P(StoreContract, AResultOfferedTwiceIsStoredOnceAndNeverWithoutItsPatient)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    // The same PendingResult object is offered twice, so both offers carry the same identity. The
    // second is answered AlreadyStored, which a sender can tell from a failure, and adds no row.
    const auto result = host::PendingResult::Of(Record(4), {host::NewUid(), "Ola"}, "Brevanto");
    EXPECT_EQ(store->Store(result), host::StoreOutcome::Stored);
    EXPECT_EQ(store->Store(result), host::StoreOutcome::AlreadyStored);
    EXPECT_EQ(store->Trainings(std::nullopt).size(), 1u);
    // The same patient name with another identity (added again elsewhere) is the same patient.
    EXPECT_EQ(store->Store(host::PendingResult::Of(Record(5), {host::NewUid(), "OLA"}, "B")),
              host::StoreOutcome::Stored);
    EXPECT_EQ(store->Patients().size(), 1u);
    EXPECT_EQ(store->Trainings(store->FindPatient("ola")->id).size(), 2u);

    // A name of blanks counts as no name, so there is no patient to store the result under. This
    // and the two AddTraining calls below must leave nothing behind: the count stays at the two
    // trainings stored above.
    EXPECT_EQ(store->Store(host::PendingResult::Of(Record(6), {host::NewUid(), " "}, "B")),
              host::StoreOutcome::Refused);
    EXPECT_FALSE(store->AddTraining(Record(7), std::nullopt, "B"));
    EXPECT_FALSE(store->AddTraining(Record(7), 999, "B")) << "no such patient";
    EXPECT_EQ(store->Trainings(std::nullopt).size(), 2u);
}

TEST_P(StoreContract, AResultRefusedForGoodIsToldApartAndTheNextOneIsStored)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    ASSERT_EQ(RefuseSome(), "");
    // PostgreSQL limits a B-tree index entry to about a third of an 8 kB page and may compress a
    // long value first. A long run of one letter could shrink enough to fit, so the name is built
    // from random identifiers.
    std::string longName;  // 10 kB that do not compress
    while (longName.size() < 10240) longName += host::NewUid();
    // The byte C3 opens a two-byte UTF-8 sequence, but 28 is a plain "(" and cannot continue it,
    // so the text is malformed from there on.
    const std::string badUtf8 = "Ewa \xC3\x28";
    // The expected outcome is given per store, because the last two cases depend on what the
    // storage itself can hold: the SQLite file takes them and the server refuses them.
    struct Case {
        std::string name;
        int correct;
        host::StoreOutcome sqlite, server;
    };
    const Case cases[] = {
        {"", 1, host::StoreOutcome::Refused, host::StoreOutcome::Refused},        // no patient
        {"   ", 2, host::StoreOutcome::Refused, host::StoreOutcome::Refused},     // no patient
        {"Odmowa", 3, host::StoreOutcome::Refused, host::StoreOutcome::Refused},  // a constraint on the patient
        {"Ola", 666, host::StoreOutcome::Refused, host::StoreOutcome::Refused},   // a constraint on the training
        // The server's index cannot hold the name, nor its text the bytes; a file can.
        {longName, 4, host::StoreOutcome::Stored, host::StoreOutcome::Refused},
        {badUtf8, 5, host::StoreOutcome::Stored, host::StoreOutcome::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.substr(0, 20) + " " + std::to_string(c.correct));
        const auto refusedOne = host::PendingResult::Of(Record(c.correct), {host::NewUid(), c.name}, "B");
        const auto outcome = store->Store(refusedOne);
        EXPECT_EQ(outcome, IsServer() ? c.server : c.sqlite) << store->LastError();
        if (outcome == host::StoreOutcome::Refused) {
            EXPECT_NE(store->LastError(), "");
        }
        // The connection goes on as before.
        EXPECT_EQ(store->Store(host::PendingResult::Of(Record(100 + c.correct), {host::NewUid(), "Ola"}, "B")),
                  host::StoreOutcome::Stored)
            << store->LastError();
    }
    // One good result per case makes six for Ola. The 666 offered under her name would make a
    // seventh if a refused training had slipped in; the other cases go to other names.
    EXPECT_EQ(store->Trainings(store->FindPatient("ola")->id).size(), std::size(cases));

    // A store that cannot be reached fails for now, never for good.
    store->Close();
    if (IsServer()) {
        // Neither store in these two branches is opened first, so Store has to try to reach the
        // storage itself. On the server side nothing is expected to listen on port 1, and the
        // timeout of two seconds bounds the wait.
        auto away = host::MakeResultsStore(host::ParseStoreLocation("host=127.0.0.1 port=1 connect_timeout=2"));
        EXPECT_EQ(away->Store(host::PendingResult::Of(Record(7), {host::NewUid(), "Ola"}, "B")),
                  host::StoreOutcome::Failed);
    } else {
        const std::string folder = dir / "in-the-way";
        // A directory is created at the very path where the database file belongs. SQLite cannot
        // open a directory as a database, so the store stays out of reach while the path exists.
        std::filesystem::create_directories(host::SqliteResultsStore::FileIn(folder));
        host::SqliteResultsStore away(host::SqliteResultsStore::FileIn(folder));
        EXPECT_EQ(away.Store(host::PendingResult::Of(Record(7), {host::NewUid(), "Ola"}, "B")),
                  host::StoreOutcome::Failed);
    }
}

TEST_P(StoreContract, EachStoreHasAnIdentityOfItsOwnKeptInIt)
{
    auto store = Make();
    EXPECT_EQ(store->StoreId(), "") << "known once opened";
    ASSERT_TRUE(store->Open()) << store->LastError();
    const std::string id = store->StoreId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    store->Close();
    auto again = Make();
    ASSERT_TRUE(again->Open());
    EXPECT_EQ(again->StoreId(), id);

    // The second store is an SQLite file in a folder of its own, also when the store under test is
    // the server, so the two identities come from separate storage.
    host::SqliteResultsStore other(host::SqliteResultsStore::FileIn(dir / "other"));
    ASSERT_TRUE(other.Open());
    EXPECT_NE(other.StoreId(), id);
}

TEST_P(StoreContract, APatientsIdentifierAndNoteAreKeptAsWritten)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    const auto anna = store->AddPatient("Anna Żak");
    const auto jan = store->AddPatient("Jan Nowak");
    ASSERT_TRUE(anna && jan);
    // The read gives an optional. A known patient with nothing written yields empty details, while
    // an unknown id yields no value at all, as checked further down. Code that treats the two
    // alike would take a missing patient for one without a note.
    EXPECT_EQ(store->ReadPatientDetails(*anna), host::PatientDetails{}) << "a new patient has neither";
    const host::PatientDetails details{"K/2026/017", "Afazja ruchowa; ćwiczy w domu.\nDrugi wiersz: ' \" ; --"};
    ASSERT_TRUE(store->WritePatientDetails(*anna, details)) << store->LastError();
    // Adding 1000 to the newest id gives one that was not handed out in this test. The write must
    // report failure and not pass as an update that touched no row.
    EXPECT_FALSE(store->WritePatientDetails(*jan + 1000, details)) << "no such patient";
    store->Close();

    auto again = Make();
    ASSERT_TRUE(again->Open());
    EXPECT_EQ(again->ReadPatientDetails(*anna), details);
    EXPECT_EQ(again->ReadPatientDetails(*jan), host::PatientDetails{}) << "another patient's stay empty";
    EXPECT_FALSE(again->ReadPatientDetails(*jan + 1000));
    // Writing empty details is the way to clear them; the patient stays and reads as one that
    // never had any.
    ASSERT_TRUE(again->WritePatientDetails(*anna, {}));
    EXPECT_EQ(again->ReadPatientDetails(*anna), host::PatientDetails{});
}

TEST_P(StoreContract, AnArchivedPatientKeepsEverythingForEveryConnectionAndComesBack)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    const auto anna = store->AddPatient("Anna");
    const auto jan = store->AddPatient("Jan");
    ASSERT_TRUE(anna && jan);
    ASSERT_TRUE(store->AddTraining(Record(4), anna, "Brevanto"));
    ASSERT_TRUE(store->SetArchived(*anna, true)) << store->LastError();
    EXPECT_FALSE(store->SetArchived(*jan + 1000, true)) << "no such patient";

    // Another connection (another workstation) sees it so, with every result.
    auto other = Make();
    ASSERT_TRUE(other->Open());
    const auto patients = other->Patients();
    ASSERT_EQ(patients.size(), 2u);
    // Patients come ordered by name, so index 0 is Anna and index 1 is Jan. The archived one stays
    // in the list with its flag set, so a caller that wants to hide it has to filter.
    EXPECT_TRUE(patients[0].archived);
    EXPECT_FALSE(patients[1].archived);
    EXPECT_EQ(other->Trainings(anna).size(), 1u);
    EXPECT_TRUE(other->FindPatient("ANNA")->archived);
    EXPECT_TRUE(other->FindPatientByUid(patients[0].uid)->archived);
    EXPECT_FALSE(other->AddPatient("anna")) << "the name stays taken";
    // A result for the archived patient is stored under them, as any other.
    ASSERT_TRUE(other->AddTraining(Record(5), anna, "Brevanto"));

    ASSERT_TRUE(other->SetArchived(*anna, false));
    // This is the first connection, reading a change made by the second. It must fetch the
    // patients from the storage again; a list kept in memory since its own SetArchived would still
    // say archived.
    EXPECT_FALSE(store->Patients()[0].archived);
    EXPECT_EQ(store->Trainings(anna).size(), 2u);
}

TEST_P(StoreContract, TheLastUsedPatientIsTheOneChosenOrTrainedLast)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    const auto anna = store->AddPatient("Anna");
    const auto jan = store->AddPatient("Jan");
    ASSERT_TRUE(anna && jan);
    // Three acts count as use and are tried in turn: adding a patient (Jan was added last),
    // MarkUsed (Anna) and storing a training (Jan again). The answer changes at each step, so none
    // of them can pass by leaving the earlier one in place.
    EXPECT_EQ(store->LastUsedPatient(), jan) << "the patient just added";
    store->MarkUsed(*anna);
    EXPECT_EQ(store->LastUsedPatient(), anna);
    ASSERT_TRUE(store->AddTraining(Record(1), jan, "B"));
    store->Close();
    // This fresh store is asked without a call to Open, so the method has to open the storage on
    // demand. StoreId differs there: it stays empty until the store is opened.
    EXPECT_EQ(Make()->LastUsedPatient(), jan) << "kept in the store";
}

TEST_P(StoreContract, WritersAtOnceMakeOnePatientPerNameAndStoreEveryResultOnce)
{
    // The store is opened once before the threads start, so the tables exist and the writers
    // compete over patients and results, not over creating the schema.
    ASSERT_TRUE(Make()->Open());
    // Each writer is a workstation with its own connection, that added the
    // patient itself (its own identity) under one of the spellings.
    const std::string names[] = {"Zofia Łąka", "ZOFIA ŁĄKA", " zofia łąka", "Jan Nowak", "JAN NOWAK", "Jan nowak"};
    constexpr int kWriters = 6, kEach = 20;
    // The results are made before the threads start, so a result offered by two writers is one
    // object with one identity. The threads just read this table. The counts run from 0 to 519,
    // for example writer 5 with i 19 gives 519.
    std::vector<std::vector<host::PendingResult>> results(kWriters);
    for (int w = 0; w < kWriters; ++w) {
        const host::PatientIdentity patient{host::NewUid(), names[w]};
        for (int i = 0; i < kEach; ++i)
            results[w].push_back(host::PendingResult::Of(Record(w * 100 + i), patient, "B"));
    }
    // Each thread writes to its own element, so no lock is needed, and the vector is sized up
    // front because growing it would move the elements. The main thread reads them after the
    // joins.
    std::vector<std::string> failures(kWriters);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            auto store = Make();
            if (!store->Open()) failures[w] = store->LastError();
            for (int i = 0; i < kEach && failures[w].empty(); ++i) {
                if (store->Store(results[w][i]) != host::StoreOutcome::Stored) failures[w] = store->LastError();
                // And a result another writer also sends: stored by one of them.
                if (store->Store(results[(w + 1) % kWriters][i]) == host::StoreOutcome::Failed) {
                    failures[w] = store->LastError();
                }
            }
        });
    }
    for (auto& t : writers) t.join();
    for (const auto& f : failures) EXPECT_EQ(f, "");

    auto store = Make();
    ASSERT_TRUE(store->Open());
    const auto patients = store->Patients();
    ASSERT_EQ(patients.size(), 2u);
    std::set<int64_t> patientIds;
    for (const auto& p : patients) patientIds.insert(p.id);
    const auto all = store->Trainings(std::nullopt);
    // The writers make 240 offers for 120 results, 6 times 20, and just the 120 may show up as
    // rows. The set of result ids below catches a duplicate even if another result were missing
    // and the total still matched.
    EXPECT_EQ(all.size(), size_t{kWriters * kEach});
    std::set<std::string> ids;
    for (const auto& t : all) {
        ASSERT_TRUE(t.patientId && patientIds.count(*t.patientId)) << "a training without its patient";
        ids.insert(t.resultId);
    }
    EXPECT_EQ(ids.size(), all.size()) << "a result stored twice";
    // The first three spellings are one patient, so three writers with 20 results each end up
    // under one id, which makes 60.
    EXPECT_EQ(store->Trainings(store->FindPatient("zofia łąka")->id).size(), size_t{3 * kEach});
}

TEST_P(StoreContract, AnSqliteHistoryCopiedTwiceIsCopiedOnce)
{
    const std::string sourcePath = host::SqliteResultsStore::FileIn(dir / "workstation");
    {
        // The inner scope ends the source store's life before the file is opened beside it and
        // changed by raw SQL.
        host::SqliteResultsStore source(sourcePath);
        ASSERT_TRUE(source.Open());
        const auto ewa = source.AddPatient("Ewa Kłos");
        ASSERT_TRUE(source.AddTraining(Record(1), ewa, "Brevanto"));
        ASSERT_TRUE(source.AddTraining(Record(2), ewa, "Brevanto"));
        ASSERT_TRUE(source.AddPatient("Olek"));  // no training yet
    }
    // Rows from before results had ids, one of them twice the same, and one
    // that lost its patient long ago.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(sourcePath.c_str(), &db), SQLITE_OK);
    // The inserts name no result id, as in old rows. The same statement runs twice to get two rows
    // equal in what they say, and the last row has no patient. With Ewa's two trainings from above
    // that makes four to copy and one to leave out.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO trainings(patient_id, module_id, StartTime, Correct, Props) "
                           "SELECT id, 'Brevanto', 46000.5, 9, 'old' FROM patients WHERE name = 'Ewa Kłos';"
                           "INSERT INTO trainings(patient_id, module_id, StartTime, Correct, Props) "
                           "SELECT id, 'Brevanto', 46000.5, 9, 'old' FROM patients WHERE name = 'Ewa Kłos';"
                           "INSERT INTO trainings(patient_id, StartTime, Correct) VALUES (NULL, 46000.7, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto target = Make();
    ASSERT_TRUE(target->Open());
    // The target knows Olek already, under another spelling and identity.
    ASSERT_TRUE(target->AddPatient("OLEK"));
    host::SqliteResultsStore source(sourcePath);
    ASSERT_TRUE(source.Open());
    std::string error;
    const auto first = host::ImportHistory(source, *target, error);
    EXPECT_TRUE(first.complete) << error;
    EXPECT_EQ(first.patientsCopied, 1);
    EXPECT_EQ(first.patientsThere, 1);
    EXPECT_EQ(first.trainingsCopied, 4);
    EXPECT_EQ(first.trainingsThere, 0);
    EXPECT_EQ(first.trainingsWithoutPatient, 1);

    // For the second run to find four trainings there and copy none, the old rows without ids must
    // get the same identity in both runs. The two equal rows must still get different ones, or
    // just three trainings would have arrived.
    const auto second = host::ImportHistory(source, *target, error);
    EXPECT_TRUE(second.complete) << error;
    EXPECT_EQ(second.patientsCopied, 0);
    EXPECT_EQ(second.patientsThere, 2);
    EXPECT_EQ(second.trainingsCopied, 0);
    EXPECT_EQ(second.trainingsThere, 4);

    const auto ewa = target->FindPatient("ewa kłos");
    ASSERT_TRUE(ewa);
    EXPECT_EQ(ewa->uid, source.FindPatient("Ewa Kłos")->uid) << "the patient keeps the identity";
    const auto copied = target->Trainings(ewa->id);
    ASSERT_EQ(copied.size(), 4u);
    // Trainings are read by start time, and the old rows at 46000.5 are expected to stand first,
    // so elements 0 and 1 are the pair compared on the next line.
    EXPECT_EQ(copied[0].record.Props, "old");
    EXPECT_NE(copied[0].resultId, copied[1].resultId) << "two identical old rows stay two";
    EXPECT_EQ(target->Patients().size(), 2u);
}

TEST_P(StoreContract, AnImportTidiesNamesAndLeavesOutThoseThatCannotBeKept)
{
    // An older workstation took names as they were typed.
    const std::string sourcePath = host::SqliteResultsStore::FileIn(dir / "workstation");
    std::string longest;
    // Each of the 200 characters takes four bytes in UTF-8, 800 in total. The name is exactly at
    // the limit of 200 when characters are counted, and would be refused or cut if bytes were.
    for (int i = 0; i < 200; ++i) longest += "\U0001F600";
    {
        host::SqliteResultsStore source(sourcePath);
        ASSERT_TRUE(source.Open());
        int n = 0;
        // The SQLite store takes all six names as they are, even "\tTab" next to "Tab", so the
        // tidying tested here is the work of ImportHistory. Two of them cannot be kept: the one
        // with the escape character and the one of 250 letters.
        for (const std::string& name : {std::string("Tab"), std::string("\tTab"), std::string("Ola \t Nowak "), longest,
                                        std::string("Ewa\x1b[2J"), std::string(250, 'x')}) {
            const auto id = source.AddPatient(name);
            ASSERT_TRUE(id) << source.LastError();
            ASSERT_TRUE(source.AddTraining(Record(++n), id, "Brevanto"));
        }
    }
    auto target = Make();
    ASSERT_TRUE(target->Open());
    host::SqliteResultsStore source(sourcePath);
    ASSERT_TRUE(source.Open());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        std::string error;
        const auto counts = host::ImportHistory(source, *target, error);
        EXPECT_TRUE(counts.complete) << error;
        // In the first run "Tab", "Ola Nowak" and the longest name are copied, and "\tTab" then
        // meets the "Tab" already there. In the second run the four are there. The two refused
        // names and their two trainings are counted again in both runs.
        EXPECT_EQ(counts.patientsCopied, run == 0 ? 3 : 0);
        EXPECT_EQ(counts.patientsThere, run == 0 ? 1 : 4) << "\"\\tTab\" is \"Tab\"";
        EXPECT_EQ(counts.trainingsCopied, run == 0 ? 4 : 0);
        EXPECT_EQ(counts.trainingsThere, run == 0 ? 0 : 4);
        EXPECT_EQ(counts.trainingsOfRefused, 2);
        EXPECT_EQ(counts.trainingsWithoutPatient, 0);
        ASSERT_EQ(counts.namesRefused.size(), 2u);
        // The refused name is quoted with its control character spelt out as \x1B, so the message
        // can be shown without passing the raw byte on. The long name in the next line is cut to
        // 60 characters and an ellipsis.
        EXPECT_EQ(counts.namesRefused[0], "\"Ewa\\x1B[2J\" (the name holds a control character)");
        EXPECT_EQ(counts.namesRefused[1], "\"" + std::string(60, 'x') + "…\" (the name is longer than 200 characters)");
    }
    std::vector<std::string> names;
    for (const auto& p : target->Patients()) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ola Nowak", "Tab", longest}));
    EXPECT_EQ(target->Trainings(target->FindPatient("Tab")->id).size(), 2u);
}

TEST_P(StoreContract, WhatTheTargetRefusesIsSkippedAndTheRestCopied)
{
    const std::string sourcePath = host::SqliteResultsStore::FileIn(dir / "workstation");
    {
        host::SqliteResultsStore source(sourcePath);
        ASSERT_TRUE(source.Open());
        const auto refused = source.AddPatient("Odmowa");
        ASSERT_TRUE(source.AddTraining(Record(1), refused, "B"));
        ASSERT_TRUE(source.AddTraining(Record(2), refused, "B"));
        const auto ewa = source.AddPatient("Ewa");
        ASSERT_TRUE(source.AddTraining(Record(666), ewa, "B"));
        ASSERT_TRUE(source.AddTraining(Record(3), ewa, "B"));
    }
    auto target = Make();
    ASSERT_TRUE(target->Open());
    // The target starts refusing after it is opened and while it is still empty. The source was
    // filled through its own file and is not affected.
    ASSERT_EQ(RefuseSome(), "");
    host::SqliteResultsStore source(sourcePath);
    ASSERT_TRUE(source.Open());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        std::string error;
        const auto counts = host::ImportHistory(source, *target, error);
        EXPECT_TRUE(counts.complete) << error;
        EXPECT_EQ(counts.patientsSkipped, 1);
        EXPECT_EQ(counts.trainingsSkipped, 3) << "the refused patient's two and one of Ewa's";
        // There are two entries for three skipped trainings: one names the patient "Odmowa", whose
        // two trainings go with them, and the other is for Ewa's training with 666. Skipping does
        // not make the import incomplete.
        ASSERT_EQ(counts.skipped.size(), 2u);
        EXPECT_NE(counts.skipped[0].find("Odmowa"), std::string::npos) << counts.skipped[0];
        // The sum holds in both runs: the first copies Ewa's remaining training, the second finds
        // it there.
        EXPECT_EQ(counts.trainingsCopied + counts.trainingsThere, 1);
    }
    ASSERT_TRUE(target->FindPatient("ewa"));
    EXPECT_EQ(target->Trainings(target->FindPatient("ewa")->id).size(), 1u);
    EXPECT_EQ(target->Patients().size(), 1u);
}

}  // namespace

namespace {

/// The Correct counts of the trainings, in the order given.
std::vector<int> Counts(const std::vector<host::StoredTraining>& trainings)
{
    std::vector<int> out;
    for (const host::StoredTraining& t : trainings) out.push_back(t.record.Correct);
    return out;
}

}  // namespace

TEST_P(StoreContract, AHistoryIsReadInPagesByItsOrderAndHandedOnRowByRow)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    const auto anna = store->AddPatient("Anna");
    const auto jan = store->AddPatient("Jan");
    ASSERT_TRUE(anna && jan);
    // Ten trainings of Anna's, three of them at the same moment (told apart
    // by their ids), added out of order; one of Jan's among them.
    for (int c : {3, 1, 2, 5, 4, 9, 8, 7, 6, 10}) {
        host::TrainingRecord r = Record(c, "BrevantoCkPoziom=" + std::to_string(c) + "; ");
        // Trainings 6, 7 and 8 get the same start. They are added in the order 8, 7, 6, so their
        // ids rise in that order, and the tie is settled as 8, 7, 6 from old to new.
        if (c >= 6 && c <= 8) r.StartTime = Record(6).StartTime;
        ASSERT_TRUE(store->AddTraining(r, anna, "B"));
        if (c == 5) {
            ASSERT_TRUE(store->AddTraining(Record(50), jan, "B"));
        }
    }
    EXPECT_EQ(store->TrainingCount(*anna), 10);
    EXPECT_EQ(store->TrainingCount(*jan), 1);

    // The order: start time, then id (8, 7 and 6 share their start).
    std::vector<host::StoredTraining> all;
    ASSERT_TRUE(store->EachTraining(anna, [&](host::StoredTraining& t) {
        all.push_back(t);
        return true;
    }));
    ASSERT_EQ(Counts(all), (std::vector<int>{1, 2, 3, 4, 5, 8, 7, 6, 9, 10}));
    EXPECT_EQ(all.back().record.Props, "BrevantoCkPoziom=10; ") << "a row handed on whole";
    // Stopped by the visitor: false, and the read itself was whole.
    int seen = 0;
    // The visitor answers true to go on. The counter reaches 3 on the third row, the answer turns
    // false and the walk ends there. False from EachTraining can thus mean a visitor that had
    // enough, and LastReadComplete tells that from a failed read.
    EXPECT_FALSE(store->EachTraining(std::nullopt, [&](host::StoredTraining&) { return ++seen < 3; }));
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(store->LastReadComplete());
    size_t everyone = 0;
    ASSERT_TRUE(store->EachTraining(std::nullopt, [&](host::StoredTraining&) { return ++everyone > 0; }));
    EXPECT_EQ(everyone, 11u);

    using From = host::TrainingPage::From;
    struct Case {
        const char* what;
        host::TrainingPage page;
        std::vector<int> counts;  // newest first
    };
    // The list runs 1, 2, 3, 4, 5, 8, 7, 6, 9, 10, so index 5 is training 8 and index 7 is
    // training 6: the two ends of the shared start, where a key of time alone would skip or repeat
    // rows.
    const host::TrainingKey of8 = host::KeyOf(all[5]), of6 = host::KeyOf(all[7]);
    // Newest first, the history is 10, 9, 6, 7, 8, 5, 4, 3, 2, 1. Position 8, counted from 0,
    // leaves just 2 and 1 of the five asked for. A page newer than training 1 holds its nearest
    // neighbours 4, 3, 2 and not the newest 10, 9, 8, still given newest first.
    const Case cases[] = {
        {"the newest", {From::Newest, {}, 0, 4}, {10, 9, 6, 7}},
        {"older than one of a shared start", {From::OlderThan, of6, 0, 3}, {7, 8, 5}},
        {"newer than one of a shared start", {From::NewerThan, of8, 0, 2}, {6, 7}},
        {"newer, the nearest ones", {From::NewerThan, host::KeyOf(all[0]), 0, 3}, {4, 3, 2}},
        {"from a position", {From::Position, {}, 8, 5}, {2, 1}},
        {"older than the oldest", {From::OlderThan, host::KeyOf(all[0]), 0, 5}, {}},
    };
    for (const Case& c : cases) {
        const auto page = store->TrainingsPage(*anna, c.page);
        EXPECT_TRUE(store->LastReadComplete()) << c.what;
        EXPECT_EQ(Counts(page), c.counts) << c.what;
        for (const host::StoredTraining& t : page) {
            EXPECT_TRUE(t.record.Props.empty()) << c.what << ": a page leaves the settings text out";
            EXPECT_EQ(t.patientId, anna) << c.what;
        }
    }
}

namespace {

/// A JPEG as a store sees it (its bytes are not decoded there): every byte
/// value, zeros included, so that a blob cut at a zero or escaped shows.
std::vector<uint8_t> Picture(uint8_t seed, size_t size = 3000)
{
    std::vector<uint8_t> out = {0xFF, 0xD8, 0xFF, 0xE0};
    // Multiplying by 7, which shares no factor with 256, makes the low byte run through all 256
    // values before it repeats, and 3000 bytes leave room for several rounds. The seed shifts the
    // pattern, so pictures with different seeds differ.
    for (size_t i = 0; out.size() < size; ++i) out.push_back(static_cast<uint8_t>(i * 7 + seed));
    return out;
}

/// A playable recording of `ms` at 8 kHz, mono, 16 bits.
std::vector<uint8_t> Recording(int ms)
{
    // At 8000 samples a second and two bytes each, a millisecond takes 16 bytes; 1500 ms is 24000
    // bytes of sound.
    return platformtest::WaveImage().Format(1, 8000, 16).Data(static_cast<size_t>(ms) * 16).Bytes();
}

// A length of 0 makes a word without a recording and without an association, so a single argument
// switches between the full and the bare form. The width and height are stated numbers and are not
// read from the picture bytes.
host::OwnWord Word(const std::string& text, int level, std::optional<int> category, uint8_t seed, int recordingMs)
{
    host::OwnWord w;
    w.word = text;
    w.association = recordingMs > 0 ? "nasz pies" : "";
    w.level = level;
    w.category = category;
    w.picture = Picture(seed);
    w.pictureWidth = 800;
    w.pictureHeight = 600;
    if (recordingMs > 0) w.recording = Recording(recordingMs);
    w.recordingMs = recordingMs;
    return w;
}

std::vector<std::string> Spellings(const std::vector<host::OwnWord>& words)
{
    std::vector<std::string> out;
    for (const host::OwnWord& w : words) out.push_back(w.word);
    return out;
}

}  // namespace

TEST_P(StoreContract, OwnWordsAreKeptWholeReplacedRenamedAndRemoved)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    const auto anna = store->AddPatient("Anna");
    const auto jan = store->AddPatient("Jan");
    ASSERT_TRUE(anna && jan);
    EXPECT_TRUE(store->OwnWords(*anna).empty());
    EXPECT_TRUE(store->LastReadComplete());

    const host::OwnWord burek = Word("Burek", 5, 3, 1, 1500);
    host::OwnWord mama = Word("mama", 1, std::nullopt, 2, 0);
    mama.association = "moja mama ' \" ; --";
    ASSERT_TRUE(store->SaveOwnWord(*anna, mama)) << store->LastError();
    ASSERT_TRUE(store->SaveOwnWord(*anna, burek)) << store->LastError();
    // Level 43 and category 26 are the highest values taken; the next test has 44 and 27 refused.
    ASSERT_TRUE(store->SaveOwnWord(*jan, Word("żaba", 43, 26, 3, 0))) << store->LastError();
    EXPECT_FALSE(store->SaveOwnWord(*jan + 1000, burek)) << "no such patient";

    // Another connection (workstation) reads them byte for byte, by word.
    auto other = Make();
    ASSERT_TRUE(other->Open());
    const auto annas = other->OwnWords(*anna);
    ASSERT_EQ(annas.size(), 2u);
    EXPECT_EQ(annas[0], burek);
    EXPECT_EQ(annas[1], mama);
    EXPECT_EQ(Spellings(other->OwnWords(*jan)), std::vector<std::string>{"żaba"});

    struct Case {
        const char* what;
        host::OwnWord word;
        std::string replacing;
        bool saved;
        std::vector<std::string> after;
    };
    // The cases run in order on the same patient, each starting from what the one before left. The
    // text after the word is the spelling to replace. "MAMA" for "Burek" is refused because "mama"
    // is another word of the patient; "mamusia" without a spelling to replace takes the place of
    // "Mamusia", since they differ in case alone.
    const Case cases[] = {
        {"the same word again replaces it", Word("Burek", 7, std::nullopt, 9, 0), "", true, {"Burek", "mama"}},
        {"a word taken in other letter case", Word("MAMA", 2, 1, 4, 0), "Burek", false, {"Burek", "mama"}},
        {"a rename", Word("Mamusia", 2, 1, 5, 0), "mama", true, {"Burek", "Mamusia"}},
        {"only its case changed", Word("BUREK", 7, 2, 6, 0), "Burek", true, {"BUREK", "Mamusia"}},
        {"a new word spelt as one there in other case", Word("mamusia", 3, 0, 7, 0), "", true, {"BUREK", "mamusia"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(other->SaveOwnWord(*anna, c.word, c.replacing), c.saved) << c.what << ": " << other->LastError();
        if (!c.saved) {
            EXPECT_NE(other->LastError(), "") << c.what;
        }
        // Written through one connection and read through the other, so the outcome is checked in
        // the storage. After a refused save the list must be the same as before.
        EXPECT_EQ(Spellings(store->OwnWords(*anna)), c.after) << c.what;
    }
    EXPECT_EQ(store->OwnWords(*anna)[0], Word("BUREK", 7, 2, 6, 0)) << "the replacement whole";

    // The word is stored as "BUREK" by now, so removal also finds it whatever its case. Removing a
    // word that is not there reports false, and Jan's "żaba" cannot be reached through Anna.
    EXPECT_TRUE(store->RemoveOwnWord(*anna, "burek")) << store->LastError();
    EXPECT_FALSE(store->RemoveOwnWord(*anna, "burek")) << "not there any more";
    EXPECT_FALSE(store->RemoveOwnWord(*anna, "żaba")) << "another patient's";
    EXPECT_EQ(Spellings(other->OwnWords(*anna)), std::vector<std::string>{"mamusia"});
    EXPECT_EQ(other->OwnWords(*jan).size(), 1u);
}

TEST_P(StoreContract, AWordTheStoreCannotTakeIsRefusedWholeAndNothingHalfStored)
{
    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    const auto anna = store->AddPatient("Anna");
    ASSERT_TRUE(anna);
    const host::OwnWord kot = Word("kot", 4, 2, 1, 800);
    ASSERT_TRUE(store->SaveOwnWord(*anna, kot)) << store->LastError();

    // Each bad word starts from the same good one and has one thing spoilt, so a refusal can be
    // put down to that one thing.
    auto changed = [&](auto change) {
        host::OwnWord w = Word("pies", 4, 2, 2, 800);
        change(w);
        return w;
    };
    const std::pair<const char*, host::OwnWord> refused[] = {
        {"no word", changed([](host::OwnWord& w) { w.word.clear(); })},
        {"a control character", changed([](host::OwnWord& w) { w.word = "pi\x1b[2Jes"; })},
        {"not UTF-8", changed([](host::OwnWord& w) { w.word = "pi\xC3\x28"; })},
        {"level 0", changed([](host::OwnWord& w) { w.level = 0; })},
        {"level 44", changed([](host::OwnWord& w) { w.level = 44; })},
        {"category 27", changed([](host::OwnWord& w) { w.category = 27; })},
        {"no picture", changed([](host::OwnWord& w) { w.picture.clear(); })},
        {"a PNG", changed([](host::OwnWord& w) { w.picture = {0x89, 'P', 'N', 'G', 13, 10, 26, 10}; })},
        {"a picture of 5 MB", changed([](host::OwnWord& w) { w.picture = Picture(3, 5 * 1024 * 1024); })},
        {"wider than a stored picture", changed([](host::OwnWord& w) { w.pictureWidth = 1025; })},
        {"no height", changed([](host::OwnWord& w) { w.pictureHeight = 0; })},
        {"a recording that is no WAVE", changed([](host::OwnWord& w) { w.recording = Picture(4); })},
        {"a recording of 31 s", changed([](host::OwnWord& w) { w.recording = Recording(31000); })},
        {"a length without a recording", changed([](host::OwnWord& w) { w.recording.clear(); })},
    };
    for (const auto& [what, word] : refused) {
        // The save asks to replace "kot", so a store that took the old word out before checking
        // the new one would lose it. The comparison with kot at the end shows it came through
        // untouched.
        EXPECT_FALSE(store->SaveOwnWord(*anna, word, "kot")) << what;
        EXPECT_NE(store->LastError(), "") << what;
    }
    // The stated length stays 800 ms here and in the refused case of 31 s, so the limit is
    // measured on the recording itself. The spelling "x" to replace is not there, and the word is
    // saved all the same.
    EXPECT_TRUE(store->SaveOwnWord(*anna, changed([](host::OwnWord& w) { w.recording = Recording(30000); }), "x"))
        << "30 s is taken: " << store->LastError();
    ASSERT_TRUE(store->RemoveOwnWord(*anna, "pies"));

    // A failure after the old spelling was taken out, inside the store
    // itself: the rename is undone whole.
    const std::string refuse = IsServer() ? Sql("ALTER TABLE own_words ADD CONSTRAINT refuse CHECK (word <> 'Odmowa')")
                                          : Sql("CREATE TRIGGER refuse BEFORE INSERT ON own_words "
                                                "WHEN NEW.word = 'Odmowa' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    ASSERT_EQ(refuse, "");
    EXPECT_FALSE(store->SaveOwnWord(*anna, Word("Odmowa", 1, std::nullopt, 5, 0), "kot"));
    EXPECT_NE(store->LastError(), "");
    const auto words = Make()->OwnWords(*anna);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0], kot);
    EXPECT_TRUE(store->SaveOwnWord(*anna, Word("kotek", 1, std::nullopt, 5, 0), "kot")) << "the connection goes on";
}

TEST_P(StoreContract, AStoreOfTheVersionBeforeOwnWordsKeepsEverythingWithTheStandardMaterial)
{
    int64_t anna = 0;
    const host::PatientDetails details{"K/1", "notatka"};
    {
        // The store goes out of scope at the end of the block, so it holds no connection while the
        // tables are changed beside it below.
        auto store = Make();
        ASSERT_TRUE(store->Open()) << store->LastError();
        anna = store->AddPatient("Anna").value_or(0);
        ASSERT_TRUE(store->AddTraining(Record(4), anna, "Brevanto"));
        ASSERT_TRUE(store->WritePatientDetails(anna, details));
    }
    // The schema as the program before it left it.
    const std::string drop =
        "DROP TABLE own_words; ALTER TABLE patients DROP COLUMN material; ALTER TABLE trainings DROP COLUMN Material;";
    // The version number has to go back together with the columns, as Open relies on it to know
    // what is to be added. The server keeps it in a table of its own, the SQLite file in
    // user_version.
    ASSERT_EQ(Sql(drop + (IsServer() ? "UPDATE schema_version SET version = 7;" : "PRAGMA user_version = 7;")), "");

    auto store = Make();
    ASSERT_TRUE(store->Open()) << store->LastError();
    EXPECT_EQ(store->SchemaVersion(), host::ResultsStore::kSchemaVersion);
    const auto trainings = store->Trainings(anna);
    ASSERT_EQ(trainings.size(), 1u);
    EXPECT_EQ(trainings[0].record.ToJson(), Record(4).ToJson());
    // The row was written without a Material column as far as the migrated store can tell, so
    // "standard" has to come from the migration. The patient's material choice is checked the same
    // way below.
    EXPECT_EQ(trainings[0].record.Material, "standard");
    EXPECT_EQ(store->ReadPatientDetails(anna), details);
    EXPECT_EQ(store->ReadPatientDetails(anna)->material, host::MaterialChoice::Standard);
    EXPECT_TRUE(store->OwnWords(anna).empty());
    EXPECT_TRUE(store->LastReadComplete());

    // The new columns are written and read like the rest.
    for (const auto choice : {host::MaterialChoice::Own, host::MaterialChoice::Mixed}) {
        host::PatientDetails chosen = details;
        chosen.material = choice;
        ASSERT_TRUE(store->WritePatientDetails(anna, chosen));
        // A fresh store reads each choice back. Own and Mixed both differ from the Standard the
        // migration gives, so a column that was not written would show.
        EXPECT_EQ(Make()->ReadPatientDetails(anna), chosen);
    }
    host::TrainingRecord own = Record(5);
    own.Material = "own";
    ASSERT_TRUE(store->AddTraining(own, anna, "Brevanto"));
    // The new training starts later than the first one, so it is the last in the list.
    EXPECT_EQ(store->Trainings(anna).back().record.Material, "own");
}
