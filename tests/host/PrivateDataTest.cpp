// Health data stays its user's: the host run under the usual umask 022 (and
// under 077) as a therapist's workstation runs it — trainings into the
// store, its daily backup, results waiting in the journal with a damaged
// line set aside, the module's log, a CSV export and a PDF report — leaves
// every folder it made 0700 and every file 0600; a store (every backup
// generation too), data folder and journal an older version left at
// 0755/0644 are tightened when the host opens them, each with a note on
// standard error; a folder of the user's named by --store keeps its mode.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "HostProcess.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/SqliteResultsStore.h"
#include "support/FileModes.h"
#include "support/TempDir.h"

using hosttest::Quote;
using hosttest::RunHost;
using testsupport::ModeOf;
using testsupport::UmaskFor;

namespace {

constexpr const char* kTraining = "init\nshow 1 1\nkey ESC\nwait 30\n";
// A server that refuses at once: results wait in the journal of the data folder.
constexpr const char* kServerDown = "postgresql://tarnilo@127.0.0.1:1/tarnilo";
constexpr const char* kNote = "was open to other users";

class PrivateData : public ::testing::TestWithParam<mode_t> {
protected:
    void SetUp() override
    {
        hosttest::WriteArchive(dir.Path(), "POZIOM\n1 szczeka pies\n1 miauczy kot\n");
        std::filesystem::create_directories(dir / "out");
    }

    /// The host as a workstation starts it: APPDATA unset, the XDG folders
    /// in the test's folder, the data folder the default one.
    hosttest::HostRun Host(const std::string& args)
    {
        auto run = RunHost(args + " --program-dir " + Quote(dir.Path()),
                           "-u APPDATA XDG_DATA_HOME=" + Quote(Share()) + " HOME=" + Quote(dir / "home") +
                               " XDG_CONFIG_HOME=" + Quote(dir / "config"));
        errors += run.errors;
        return run;
    }
    hosttest::HostRun Train(const std::string& store = "")
    {
        std::ofstream(dir / "script.txt") << kTraining;
        return Host("--headless --script " + Quote(dir / "script.txt") + " --clock 2026-03-02T09:00:00 --data " +
                    Quote(Data()) + " --patient " + Quote("Anna Żak") +
                    (store.empty() ? "" : " --store " + Quote(store)));
    }
    std::string Share() const { return dir / "share"; }
    std::string Data() const { return dir / "share/tarnilo"; }
    std::string Journal() const { return host::PendingJournal::FileIn(Data()); }
    std::string Store() const { return host::SqliteResultsStore::FileIn(Data()); }

    /// Everything in the folder and below it, by path relative to it.
    std::set<std::string> Walk(const std::string& folder)
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string path = entry.path().string();
            found.insert(std::filesystem::relative(entry.path(), folder).string());
            SCOPED_TRACE(path);
            EXPECT_FALSE(entry.is_symlink());
            if (entry.is_directory()) EXPECT_EQ(ModeOf(path), 0700);
            else EXPECT_EQ(ModeOf(path), 0600);
        }
        return found;
    }

    testsupport::TempDir dir;
    std::string errors;  // standard error of every run
};

TEST_P(PrivateData, EveryFolderTheHostMakesIs0700AndEveryFile0600)
{
    UmaskFor mask(GetParam());
    ASSERT_EQ(Train().status, 0) << errors;
    ASSERT_EQ(Train().status, 0) << errors;  // the store now holds something: its day's backup is made
    EXPECT_TRUE(platform::FileExists(host::SqliteResultsStore::BackupOf(Store())));

    // With the server down the result waits in the journal; a line cut short
    // in it is set aside at the next start.
    ASSERT_EQ(Train(kServerDown).status, 3) << errors;
    std::ofstream(Journal(), std::ios::app) << "{\"cut short";
    ASSERT_EQ(Train(kServerDown).status, 3) << errors;

    const std::string data = " --data " + Quote(Data());
    ASSERT_EQ(Host("--export-csv " + Quote(dir / "out/history.csv") + data).status, 0) << errors;
    ASSERT_EQ(Host("--report-pdf " + Quote(dir / "out/report.pdf") + " --patient " + Quote("Anna Żak") + data).status,
              0)
        << errors;
    EXPECT_EQ(ModeOf(dir / "out/history.csv"), 0600);
    EXPECT_EQ(ModeOf(dir / "out/report.pdf"), 0600);

    const std::set<std::string> found = Walk(Share());
    for (const char* made :
         {"tarnilo", "tarnilo/tarnilo.sqlite", "tarnilo/tarnilo.sqlite.bak", "tarnilo/tarnilo-pending.jsonl",
          "tarnilo/tarnilo-pending.jsonl.lock", "tarnilo/tarnilo-pending.jsonl.damaged", "Velmor", "Velmor/Tarnilo",
          "Velmor/Tarnilo/Log", "Velmor/Tarnilo/Log/kel_Brevanto"}) {
        EXPECT_EQ(found.count(made), 1u) << made;
    }
    EXPECT_FALSE(platform::FindFiles(Share() + "/Velmor/Tarnilo/Log/kel_Brevanto", "*.log").empty());
    // Made private, not made open and tightened afterwards.
    EXPECT_EQ(errors.find(kNote), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Umask, PrivateData, ::testing::Values(022, 077),
                         [](const auto& info) { return info.param == 022 ? "022" : "077"; });

class OlderData : public PrivateData {};

TEST_F(OlderData, AStoreOthersCouldReadIsTightenedWhenItIsOpenedWithANote)
{
    UmaskFor mask(022);
    ASSERT_EQ(Train().status, 0) << errors;
    ASSERT_EQ(Train().status, 0) << errors;
    ASSERT_EQ(Train(kServerDown).status, 3) << errors;
    // As an older version left them.
    const std::string backup = host::SqliteResultsStore::BackupOf(Store());
    const std::string appData = Share() + "/Velmor/Tarnilo";
    for (const std::string& folder : {Data(), appData}) ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    for (const std::string& file : {Store(), backup, Journal()}) ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    errors.clear();

    ASSERT_EQ(Host("--export-csv - --data " + Quote(Data())).status, 0) << errors;
    for (const std::string& path : {Data(), Store(), backup, Journal()}) {
        EXPECT_EQ(ModeOf(path), path == Data() ? 0700 : 0600) << path;
        EXPECT_NE(errors.find("tarnilo-host: " + path + " was open to other users (mode 0" +
                              (path == Data() ? "755" : "644") + "); now only its owner may use it (mode 0" +
                              (path == Data() ? "700" : "600") + ")\n"),
                  std::string::npos)
            << path << "\n"
            << errors;
    }
    // The log's folder, once the host sets APPDATA itself.
    ASSERT_EQ(Train().status, 0) << errors;
    EXPECT_EQ(ModeOf(appData), 0700);
    EXPECT_NE(errors.find(appData + " was open to other users"), std::string::npos) << errors;
    Walk(Share());
}

TEST_F(OlderData, AStoreTheUserPutInAFolderOfTheirOwnLeavesTheFolderAsItIs)
{
    UmaskFor mask(022);
    ASSERT_EQ(::mkdir((dir / "clinic").c_str(), 0755), 0);
    std::ofstream(dir / "script.txt") << kTraining;
    const auto run = Host("--headless --script " + Quote(dir / "script.txt") + " --patient Anna --store " +
                          Quote("sqlite:" + dir / "clinic/room2.sqlite"));
    ASSERT_EQ(run.status, 0) << errors;
    EXPECT_EQ(ModeOf(dir / "clinic"), 0755);
    EXPECT_EQ(ModeOf(dir / "clinic/room2.sqlite"), 0600);
    EXPECT_EQ(errors.find(kNote), std::string::npos) << errors;
}

TEST(SqliteStoreFiles, EveryGenerationOfBackupIsTightenedWhenTheStoreOpensAndEachIsNoted)
{
    UmaskFor mask(022);
    testsupport::TempDir dir;
    const std::string path = dir / "tarnilo.sqlite";
    {
        host::SqliteResultsStore store(path);
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(store.AddPatient("Anna"));
        for (int i = 0; i < host::SqliteResultsStore::kBackupGenerations; ++i) ASSERT_TRUE(store.Backup());
    }
    const std::string backup = host::SqliteResultsStore::BackupOf(path);
    const std::vector<std::string> files = {path, backup, backup + ".1", backup + ".2"};
    for (const std::string& file : files) {
        ASSERT_EQ(ModeOf(file), 0600) << file;
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    }
    std::ostringstream log;
    host::SqliteResultsStore store(path, log);
    ASSERT_TRUE(store.Open()) << store.LastError();
    for (const std::string& file : files) {
        EXPECT_EQ(ModeOf(file), 0600) << file;
        EXPECT_NE(log.str().find(file + " was open to other users (mode 0644)"), std::string::npos) << log.str();
    }
    log.str("");
    store.Close();
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(log.str(), "");  // told once
}

}  // namespace
