// The SQLite results store (what every store does is in ResultsStoreContractTest):
// schema migrated from an older file (after a backup), a file of a newer
// program refused, a damaged file read as incomplete and never written, and
// no result lost or misfiled when the file is read-only, deleted while the
// host runs, or cannot be made at all. The CSV export.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "StoreBackends.h"
#include "common/PatientIdentity.h"
#include "platform/Files.h"
#include "results/CsvExport.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/SqliteResultsStore.h"
#include "support/TempDir.h"

using storetest::Record;

namespace {

// Works on the file through a bare SQLite connection, past the store class, so a test can set up
// any schema or version number. SQLite creates a missing file but not its folder, so the folder
// must exist first. A failed ASSERT returns from this helper alone: the calling test is marked
// failed but runs on.
void RunSql(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives each test its own temporary folder, with the database one level down in "data". That
// subfolder is not made here: the store makes it on opening, and a test that reaches the file
// another way first must create it.
class Store : public ::testing::Test {
protected:
    std::string Path() const { return host::SqliteResultsStore::FileIn(dir / "data"); }
    testsupport::TempDir dir;
};

TEST_F(Store, AnOlderFileIsMigratedAndANewerOneRefused)
{
    platform::CreateFolder(dir / "data");
    RunSql(Path(),
           "CREATE TABLE patients (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
           "CREATE TABLE trainings (id INTEGER PRIMARY KEY, patient_id INTEGER REFERENCES patients(id),"
           " StartTime REAL, CzasPracy REAL, PauseTime REAL, HostValue1 INTEGER, HostValue2 INTEGER,"
           " LevelStart INTEGER, LevelStop INTEGER, Correct INTEGER, Incorrect INTEGER, Total INTEGER,"
           " TimeExp INTEGER, Pauses INTEGER, SoundPlays INTEGER, Corrections INTEGER, Score REAL,"
           " MinReaction REAL, MaxReaction REAL, MeanReaction REAL, Script TEXT, Props TEXT, Percent REAL,"
           " UsrBreak INTEGER);"
           "INSERT INTO patients(name) VALUES ('Ewa');"
           "INSERT INTO trainings(patient_id, Correct, Props) VALUES (1, 3, 'a=1; ');"
           "PRAGMA user_version = 1;");
    {
        host::SqliteResultsStore store(Path());
        ASSERT_TRUE(store.Open()) << store.LastError();
        EXPECT_EQ(store.SchemaVersion(), host::ResultsStore::kSchemaVersion);
        const auto old = store.Trainings(std::nullopt);
        ASSERT_EQ(old.size(), 1u);
        EXPECT_EQ(old[0].record.Correct, 3);
        EXPECT_EQ(old[0].moduleId, "");
        EXPECT_TRUE(store.AddTraining(Record(1), old[0].patientId, "Brevanto"));
        // The old patient got an identity and is found without letter case.
        ASSERT_TRUE(store.FindPatient("EWA"));
        EXPECT_EQ(store.FindPatient("EWA")->uid.size(), 32u);
        EXPECT_EQ(store.LastUsedPatient(), store.FindPatient("ewa")->id);
        EXPECT_EQ(store.StoreId().size(), 32u) << "the migration gives the store its identity";
    }
    // The file as it was before the migration is in the backup.
    host::SqliteResultsStore backup(host::SqliteResultsStore::BackupOf(Path()));
    ASSERT_TRUE(backup.Open());
    // One training, not two: the one added after the migration is missing, so the copy predates
    // it.
    EXPECT_EQ(backup.Trainings(std::nullopt).size(), 1u);
    backup.Close();

    RunSql(Path(), "PRAGMA user_version = 99;");
    host::SqliteResultsStore newer(Path());
    EXPECT_FALSE(newer.Open());
    EXPECT_EQ(newer.Problem(), host::StoreProblem::Newer);
    EXPECT_EQ(newer.LastError(), Path() + " was written by a newer program (schema 99)");
}

/// Runs `steps` as an ordinary user: the superuser writes read-only files,
/// so under it the steps run in a child process without its rights. The
/// steps return an empty text when all went well, else what failed.
std::string AsOrdinaryUser(const std::string& folder, const std::function<std::string()>& steps)
{
    if (geteuid() != 0) {
        return steps();
    }
    // Without write permission for others, user 65534 could not create "data" in the superuser's
    // folder.
    chmod(folder.c_str(), 0777);
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    // The child works on a copy of the memory, so nothing the steps change and no failed
    // expectation in them reaches the parent. The text sent through the pipe is the sole report,
    // which is why the steps return a string instead of using ASSERT.
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string failed = "cannot drop the superuser's rights";
        // The group goes first: once the user is changed, the process has no right left to change
        // its group. If either call fails, the steps are skipped and the preset text is sent.
        if (setgid(65534) == 0 && setuid(65534) == 0) failed = steps();
        (void)!write(channel[1], failed.data(), failed.size());
        // _exit skips the exit handlers and the stdio buffers copied from the parent, whose
        // contents could otherwise be printed twice.
        _exit(0);
    }
    // The parent must let go of its write end, or the read below would never see the end of the
    // pipe and the loop would hang.
    close(channel[1]);
    std::string failed;
    char buf[256];
    ssize_t n = 0;
    while ((n = read(channel[0], buf, sizeof buf)) > 0) failed.append(buf, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child with a text larger than the pipe holds
    // would block in write while the parent waited for it.
    waitpid(child, &status, 0);
    // A child killed by a signal may have sent nothing, and an empty text means success, so the
    // way it ended is checked too.
    return WIFEXITED(status) ? failed : "the child process died";
}

TEST_F(Store, AReadOnlyFileSendsTheResultsToTheJournalUntilItCanBeWritten)
{
    const std::string path = Path();
    const std::string journalPath = host::PendingJournal::FileIn(dir / "data");
    const std::string failed = AsOrdinaryUser(dir.Path(), [&]() -> std::string {
        const host::PatientIdentity anna{host::NewUid(), "Anna"};
        {
            // Creates the file and closes it before the chmod: permissions are checked when a file
            // is opened, so a connection kept from here could still write.
            host::SqliteResultsStore store(path);
            if (!store.Open()) return "first open: " + store.LastError();
        }
        if (chmod(path.c_str(), 0444) != 0) return "chmod";
        host::SqliteResultsStore store(path);
        host::PendingJournal journal(journalPath);
        host::StoreIdentity identity("sqlite:" + path, std::filesystem::path(journalPath).parent_path());
        host::ResultsKeeper keeper(store, journal, identity);
        for (int i = 1; i <= 2; ++i) {
            if (keeper.Submit(host::PendingResult::Of(Record(i), anna, "Brevanto")) != host::KeptIn::Journal) {
                return "a result did not go to the journal";
            }
        }
        if (keeper.Pending() != 2u || journal.Read().size() != 2u) return "results not in the journal";
        if (keeper.LastError().empty()) return "no reason given";

        chmod(path.c_str(), 0644);
        store.Close();  // a fresh connection sees the file writable again
        // One submit with the store writable again must also empty the journal: results 1 and 2 go
        // in before 3, so the trainings read back in that order and the journal file is gone.
        if (keeper.Submit(host::PendingResult::Of(Record(3), anna, "Brevanto")) != host::KeptIn::Store) {
            return "not written: " + keeper.LastError();
        }
        if (keeper.Pending() != 0u || platform::FileExists(journalPath)) return "results still waiting";
        const auto all = store.Trainings(store.FindPatient("Anna")->id);
        if (all.size() != 3u || all[0].record.Correct != 1 || all[2].record.Correct != 3) {
            return "the store holds " + std::to_string(all.size()) + " results in the wrong order";
        }
        return {};
    });
    EXPECT_EQ(failed, "");
}

// Results must be filed by the patient's uid: a row number is unique only within one file, and a
// new file hands out the same numbers again.
TEST_F(Store, AFileDeletedWhileRunningNeverGivesAResultToAnotherPatient)
{
    host::SqliteResultsStore store(Path());
    host::PendingJournal journal(host::PendingJournal::FileIn(dir / "data"));
    host::StoreIdentity identity("sqlite:" + Path(), dir / "data");
    host::ResultsKeeper keeper(store, journal, identity);
    ASSERT_TRUE(store.Open());
    const auto annaId = store.AddPatient("Anna Żak");
    ASSERT_TRUE(annaId);
    const host::Patient anna = *store.FindPatient("Anna Żak");
    ASSERT_EQ(keeper.Submit(host::PendingResult::Of(Record(1), {anna.uid, anna.name}, "Brevanto")),
              host::KeptIn::Store);

    // The store still has the file open. Under Unix an open file lives on without its name, so a
    // store that did not notice would go on writing where no later reader looks.
    ASSERT_TRUE(platform::DeleteFile(Path()));
    // In the new file another patient takes Anna's old number.
    const auto janId = store.AddPatient("Jan Nowak");
    ASSERT_TRUE(janId);
    // Confirms that the trap is set: if the two numbers differed, a result filed by number could
    // not reach Jan and the test would prove nothing.
    EXPECT_EQ(*janId, *annaId);
    ASSERT_EQ(keeper.Submit(host::PendingResult::Of(Record(2), {anna.uid, anna.name}, "Brevanto")),
              host::KeptIn::Store);

    host::SqliteResultsStore reader(Path());
    ASSERT_TRUE(reader.Open());
    EXPECT_TRUE(reader.Trainings(*janId).empty()) << "Anna's training went to Jan";
    const auto annaNow = reader.FindPatientByUid(anna.uid);
    ASSERT_TRUE(annaNow) << "Anna is lost";
    EXPECT_EQ(annaNow->name, "Anna Żak");
    ASSERT_EQ(reader.Trainings(annaNow->id).size(), 1u);
    EXPECT_EQ(reader.Trainings(annaNow->id)[0].record.Correct, 2);
}

TEST_F(Store, ADamagedFileIsReadAsIncompleteAndNeverWritten)
{
    {
        host::SqliteResultsStore store(Path());
        ASSERT_TRUE(store.Open());
        const auto anna = store.AddPatient("Anna");
        for (int i = 0; i < 400; ++i) {
            ASSERT_TRUE(store.AddTraining(Record(i, std::string(200, 'p')), anna, "Brevanto"));
        }
    }
    auto bytes = *platform::ReadWholeFile(Path());
    // Pages amid the trainings' rows (whichever of them holds an index).
    ASSERT_GT(bytes.size(), 4096u * 24 + 2010);
    // Damages pages 18, 20, 22 and 24, counted from zero, and leaves page 0 with the header alone.
    // In page 18, which starts at 73,728, bytes 73,738 to 75,737 change; an exclusive or with a
    // nonzero value alters every one of them.
    for (size_t page = 18; page <= 24; page += 2) {
        for (size_t i = 0; i < 2000; ++i) bytes[4096 * page + 10 + i] ^= 0x5A;
    }
    platform::WriteWholeFile(Path(), bytes);

    host::SqliteResultsStore store(Path());
    // The header and the schema are sound: the damage is found by the whole check.
    EXPECT_TRUE(store.Open());
    EXPECT_FALSE(store.CheckWhole());
    EXPECT_EQ(store.Problem(), host::StoreProblem::Damaged);
    ASSERT_TRUE(store.IsOpen()) << "what can be read is still shown";
    EXPECT_FALSE(store.Writable());
    const auto read = store.Trainings(std::nullopt);
    EXPECT_LT(read.size(), 400u);
    // A short list alone looks like a valid history; this flag is how a caller learns that rows
    // are missing.
    EXPECT_FALSE(store.LastReadComplete());
    EXPECT_EQ(store.Store(host::PendingResult::Of(Record(1), {host::NewUid(), "Anna"}, "B")),
              host::StoreOutcome::Failed);
    store.Close();
    EXPECT_EQ(*platform::ReadWholeFile(Path()), bytes) << "the damaged file was written";
    // A backup made now would move the earlier one to ".1" and put the damaged file in its place.
    EXPECT_FALSE(platform::FileExists(host::SqliteResultsStore::BackupOf(Path()) + ".1"))
        << "a good backup was rotated out";
}

TEST_F(Store, AFileCutShortIsFoundDamagedWhenItIsOpened)
{
    {
        host::SqliteResultsStore store(Path());
        ASSERT_TRUE(store.Open());
        const auto anna = store.AddPatient("Anna");
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(store.AddTraining(Record(i, std::string(200, 'p')), anna, "B"));
    }
    auto bytes = *platform::ReadWholeFile(Path());
    // The half that is kept includes the header, whose page count now exceeds the pages in the
    // file.
    bytes.resize(bytes.size() / 2);
    platform::WriteWholeFile(Path(), bytes);
    // The open reads the header (and the schema): no whole check is needed for this.
    host::SqliteResultsStore store(Path());
    EXPECT_FALSE(store.Open());
    EXPECT_EQ(store.Problem(), host::StoreProblem::Damaged);
    EXPECT_EQ(store.LastError().rfind(Path(), 0), 0u) << store.LastError();
}

TEST_F(Store, BackupsKeepAFewGenerations)
{
    host::SqliteResultsStore store(Path());
    ASSERT_TRUE(store.Open());
    const auto anna = store.AddPatient("Anna");
    ASSERT_TRUE(store.AddTraining(Record(0), anna, "B"));
    ASSERT_TRUE(store.CheckWhole());
    ASSERT_TRUE(platform::FileExists(host::SqliteResultsStore::BackupOf(Path()))) << "the day's backup";
    // One backup exists by now without a call to Backup. Three more make four copies: the newest
    // under the plain name, the two before it as ".1" and ".2", and the oldest dropped, so there
    // is no ".3".
    for (int i = 1; i < 4; ++i) {
        ASSERT_TRUE(store.AddTraining(Record(i), anna, "B"));
        ASSERT_TRUE(store.Backup());
    }
    const std::string bak = host::SqliteResultsStore::BackupOf(Path());
    EXPECT_TRUE(platform::FileExists(bak + ".1"));
    EXPECT_TRUE(platform::FileExists(bak + ".2"));
    EXPECT_FALSE(platform::FileExists(bak + ".3"));
    host::SqliteResultsStore newest(bak);
    ASSERT_TRUE(newest.Open());
    EXPECT_EQ(newest.Trainings(std::nullopt).size(), 4u);
}

TEST_F(Store, AStoreLeftAloneGivesBackThePagesItRead)
{
    {
        host::SqliteResultsStore writer(Path());
        ASSERT_TRUE(writer.Open());
        const auto anna = writer.AddPatient("Anna");
        for (int i = 0; i < 300; ++i) {
            ASSERT_TRUE(writer.AddTraining(Record(i, std::string(300, 'x')), anna, "B"));
        }
    }
    host::SqliteResultsStore store(Path());
    ASSERT_TRUE(store.Open());
    // SQLite counts memory for the whole process, so the writer is gone by now and the baseline is
    // taken after opening: what is measured is the growth from reading.
    const sqlite3_int64 opened = sqlite3_memory_used();
    ASSERT_EQ(store.Trainings(std::nullopt).size(), 300u);
    const sqlite3_int64 read = sqlite3_memory_used();
    // 300 rows with 300 letters each are at least 90,000 bytes, well over the 65,536 asked for.
    // Without such growth the release below would have nothing to show.
    ASSERT_GT(read - opened, 64 * 1024) << "the history's pages are kept after the read";
    store.ReleaseMemory();
    EXPECT_LT(sqlite3_memory_used() - opened, (read - opened) / 4);
    // Reading again reads the file.
    EXPECT_EQ(store.Trainings(std::nullopt).size(), 300u);
}

TEST_F(Store, AStoreAndJournalThatCannotBeWrittenKeepTheResultInMemory)
{
    // The data folder is a file: nothing can be created in it.
    platform::WriteWholeFile(dir / "data", {'x'});
    host::SqliteResultsStore store(Path());
    host::PendingJournal journal(host::PendingJournal::FileIn(dir / "data"));
    host::StoreIdentity identity("sqlite:" + Path(), dir / "data");
    host::ResultsKeeper keeper(store, journal, identity);
    const auto result = host::PendingResult::Of(Record(5), {host::NewUid(), "Ewa"}, "Brevanto");
    // Neither the store nor the journal can be made, so memory is the place left, and Retry fails
    // as long as nothing on disk has changed.
    EXPECT_EQ(keeper.Submit(result), host::KeptIn::Memory);
    EXPECT_EQ(keeper.InMemory(), 1u);
    EXPECT_FALSE(keeper.Retry());
    std::ostringstream rest;
    keeper.WriteRest(rest);
    // As a journal line, naming its store.
    auto kept = result;
    // The result as made here names no store; the keeper fills that in, so the expected line needs
    // the location given to the identity above.
    kept.store = {"", "sqlite:" + Path()};
    EXPECT_EQ(rest.str(), kept.ToLine() + "\n");

    // Once the folder can be made, the result goes in (through the journal or at once).
    platform::DeleteFile(dir / "data");
    EXPECT_TRUE(keeper.Retry());
    EXPECT_EQ(store.Trainings(std::nullopt).size(), 1u);
}

// The key drops blanks around the name and lowers Latin letters, also those of two bytes in UTF-8,
// which a bytewise lowering would miss. Blanks inside stay, and a name of blanks gives an empty
// key. Cyrillic names that differ in case remain two names.
TEST(NameKey, NamesDifferingInLetterCaseOrBlanksAroundAreOne)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ĄĆĘŁŃÓŚŹŻ", "ąćęłńóśźż"},
        {"  Anna Żak ", "anna żak"},
        {"ąćęłńóśźż", "ąćęłńóśźż"},
        {"ÜNAL Øre", "ünal øre"},
        {"ДИМА", "ДИМА"},  // outside the Latin letters: as written
        {"   ", ""},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(host::NameKey(name), key) << name;
    }
}

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"plain; text=1", "plain; text=1"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(host::CsvField(in), out) << in;
    }
}

// An apostrophe goes before a text that starts with =, +, -, @ or a tab; a=b is left alone because
// the sign is not first. The guard comes before the quoting, so in the HYPERLINK case the
// apostrophe ends up inside the quotes.
TEST(Csv, TextCellsThatASpreadsheetWouldRunAreGuarded)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Anna", "Anna"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+48 600", "'+48 600"},
        {"-1+2", "'-1+2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"a=b", "a=b"},
        {"Jan, \"Kowal\"", "\"Jan, \"\"Kowal\"\"\""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(host::CsvTextField(in), out) << in;
    }
}

TEST(Csv, ValuesAreReadableAndTheControlStatesComeLast)
{
    host::PatientTraining t{"=Anna, \"Ola\"", "Brevanto", Record(4, "BrevantoCBKategoria=Ludzie, zwierzęta; ")};
    // Times are kept as fractions of a day, hence the division by 86,400; the export turns them
    // back into seconds and rounds to a tenth, so 754.26 becomes 754.3.
    t.record.CzasPracy = 754.26 / 86400.0;
    t.record.PauseTime = 12.0 / 86400.0;
    // A number and a text that both start with a minus: the score must come out as it is, the
    // script with the guard.
    t.record.Score = -12.5f;
    t.record.Script = "-x";
    host::PatientTraining empty{"Jan", "Brevanto", Record(0)};
    // With no task counted, the two level columns must stay empty while the other counts are still
    // written.
    empty.record.Total = 0;
    const std::string csv = host::TrainingsCsv({t, empty});
    const std::string header =
        "Patient,StartTime,CzasPracy,PauseTime,HostValue1,HostValue2,LevelStart,LevelStop,Correct,Incorrect,Total,"
        "TimeExp,Pauses,SoundPlays,Corrections,Score,MinReaction,MaxReaction,MeanReaction,Script,Percent,UsrBreak,"
        "Material,Props\r\n";
    EXPECT_EQ(csv.substr(0, header.size()), header);
    EXPECT_EQ(
        csv.substr(header.size()),
        // The start is local time, 46087.375 days after 30.12.1899; a
        // negative score stays a number; a text is guarded.
        "\"'=Anna, \"\"Ola\"\"\",2026-03-06T09:00:00,754.3,12.0,0,0,3,5,4,2,6,0,0,0,0,-12.5,60,0,0,'-x,99,1,standard,"
        "\"BrevantoCBKategoria=Ludzie, zwierzęta; \"\r\n"
        // No task answered: no levels; the score without its float noise.
        "Jan,2026-03-02T09:00:00,864.0,0.0,0,0,,,0,2,0,0,0,0,0,33.33,60,0,0,,99,1,standard,BrevantoCkPoziom=1; \r\n");
}

}  // namespace
