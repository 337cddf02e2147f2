// One journal, several stores and a poison entry: an entry the store refuses
// for good is moved, with its reason, to the refused results' file and the
// entries after it are stored (first in the journal or new); two stores
// sharing a folder each take only their own entries and tell what waits for
// the other; the sender does the same for a server.
#include <gtest/gtest.h>

#include <filesystem>

#include "FakeRemoteStore.h"
#include "common/Json.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/ResultsSender.h"
#include "results/SqliteResultsStore.h"
#include "support/TempDir.h"

namespace {

host::PendingResult Result(int correct, const std::string& patient)
{
    host::TrainingRecord r;
    r.StartTime = 46083.375 + correct / 1000.0;
    r.Correct = correct;
    return host::PendingResult::Of(r, {host::NewUid(), patient}, "Brevanto");
}

std::vector<std::string> Lines(const std::string& path)
{
    std::vector<std::string> out;
    const auto bytes = platform::ReadWholeFile(path);
    std::string line;
    for (const uint8_t b : bytes.value_or(std::vector<uint8_t>{})) {
        if (b != '\n') {
            line += static_cast<char>(b);
            continue;
        }
        out.push_back(line);
        line.clear();
    }
    return out;
}

class SharedJournal : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    const std::string folder = dir / "data";
    host::PendingJournal journal{host::PendingJournal::FileIn(folder)};
    host::SqliteResultsStore a{host::SqliteResultsStore::FileIn(folder)};
    host::SqliteResultsStore b{folder + "/other.sqlite"};
    host::StoreIdentity identityA{"sqlite:" + a.Path(), folder};  // the folder's first store
    host::StoreIdentity identityB{"sqlite:" + b.Path(), folder};
    host::ResultsKeeper keeperA{a, journal, identityA};
    host::ResultsKeeper keeperB{b, journal, identityB};
};

TEST_F(SharedJournal, APoisonEntryFirstIsSetAsideWithItsReasonAndTheRestIsStored)
{
    ASSERT_TRUE(a.Open());
    // Lines from before entries named their store: the folder's first store's.
    const auto poison = Result(1, "   ");
    ASSERT_TRUE(journal.Append(poison));
    for (int i = 2; i <= 4; ++i) ASSERT_TRUE(journal.Append(Result(i, "Anna")));

    EXPECT_TRUE(keeperA.Retry());
    EXPECT_EQ(a.Trainings(std::nullopt).size(), 3u);
    EXPECT_FALSE(platform::FileExists(journal.Path()));
    const auto refused = Lines(keeperA.RefusedFile().Path());
    ASSERT_EQ(refused.size(), 1u);
    const auto entry = host::PendingResult::FromLine(refused[0]);
    ASSERT_TRUE(entry) << "a whole entry, which can go back into the journal as it is";
    EXPECT_EQ(entry->resultId, poison.resultId);
    const auto line = host::ParseJson(refused[0]);
    const host::JsonValue* reason = line ? line->Find("refused") : nullptr;
    ASSERT_TRUE(reason);
    EXPECT_NE(reason->text.find("without its patient"), std::string::npos) << refused[0];
    EXPECT_EQ(keeperA.Refused(), 1u);
    EXPECT_EQ(keeperA.TakeRefused().size(), 1u);
    EXPECT_TRUE(keeperA.TakeRefused().empty());

    // New results: stored at once, a refused one set aside at once.
    EXPECT_EQ(keeperA.Submit(Result(5, "Anna")), host::KeptIn::Store);
    EXPECT_EQ(keeperA.Submit(Result(6, "")), host::KeptIn::Refused);
    EXPECT_EQ(keeperA.Submit(Result(7, "Anna")), host::KeptIn::Store);
    EXPECT_EQ(keeperA.Refused(), 2u);
    EXPECT_EQ(keeperA.Pending(), 0u);
    EXPECT_EQ(a.Trainings(std::nullopt).size(), 5u);
}

TEST_F(SharedJournal, EachStoreTakesOnlyItsOwnEntriesAndTellsWhatWaitsForTheOther)
{
    // a cannot be opened (a folder where its file goes): its results wait.
    std::filesystem::create_directories(a.Path());
    ASSERT_TRUE(b.Open());
    EXPECT_EQ(keeperA.Submit(Result(1, "Anna")), host::KeptIn::Journal);
    EXPECT_EQ(keeperA.Submit(Result(2, "Anna")), host::KeptIn::Journal);
    EXPECT_EQ(keeperA.Submit(host::PendingResult::PatientOnly({host::NewUid(), "Ola"})), host::KeptIn::Journal);

    // b, on the same folder, leaves them and stores its own at once.
    EXPECT_TRUE(keeperB.Retry());
    EXPECT_EQ(keeperB.Submit(Result(3, "Jan")), host::KeptIn::Store);
    EXPECT_EQ(keeperB.Pending(), 0u);
    EXPECT_TRUE(keeperB.Waiting().empty()) << "a's patients are not b's";
    const auto elsewhere = keeperB.Elsewhere();
    ASSERT_EQ(elsewhere.size(), 1u);
    EXPECT_EQ(elsewhere[0].where, a.Path());
    EXPECT_EQ(elsewhere[0].results, 2u);
    EXPECT_EQ(b.Trainings(std::nullopt).size(), 1u);
    EXPECT_FALSE(b.FindPatient("Anna"));

    // a comes back and takes them; nothing waits for anyone.
    std::filesystem::remove(a.Path());
    ASSERT_TRUE(a.Open());
    EXPECT_TRUE(keeperA.Retry());
    EXPECT_EQ(a.Trainings(std::nullopt).size(), 2u);
    EXPECT_TRUE(a.FindPatient("Ola"));
    EXPECT_FALSE(a.FindPatient("Jan"));
    EXPECT_FALSE(platform::FileExists(journal.Path()));
    EXPECT_TRUE(keeperA.Elsewhere().empty());
    keeperB.Retry();
    EXPECT_TRUE(keeperB.Elsewhere().empty());
}

TEST_F(SharedJournal, ANewFileInThePlaceOfAStoreIsAnotherStore)
{
    ASSERT_TRUE(a.Open());
    identityA.Opened(a.StoreId());
    host::PendingResult forOld = Result(1, "Anna");
    forOld.store = identityA.Tag();
    ASSERT_TRUE(journal.Append(forOld));
    a.Close();
    // Another workstation's file put in its place.
    std::filesystem::remove(a.Path());
    {
        host::SqliteResultsStore other(a.Path());
        ASSERT_TRUE(other.Open());
    }
    ASSERT_TRUE(a.Open());
    EXPECT_TRUE(keeperA.Retry()) << "nothing of this store waits";
    EXPECT_TRUE(a.Trainings(std::nullopt).empty());
    EXPECT_EQ(journal.Read().size(), 1u) << "it waits for the store it was meant for";
    ASSERT_EQ(keeperA.Elsewhere().size(), 1u);
    EXPECT_EQ(keeperA.Elsewhere()[0].where, a.Path());
}

TEST(SenderJournal, TheSenderSetsARefusedEntryAsideAndLeavesAnotherStoresEntries)
{
    testsupport::TempDir dir;
    hosttest::FakeServer server;
    host::PendingJournal journal{host::PendingJournal::FileIn(dir / "data")};
    host::StoreIdentity identity{"host=serwer dbname=tarnilo", dir / "data"};
    host::ResultsSender sender{[&] { return std::make_unique<hosttest::FakeRemoteStore>(server); }, journal, identity};
    host::PendingResult poison = Result(1, "");
    poison.store = identity.Tag();
    host::PendingResult elsewhere = Result(2, "Jan");
    elsewhere.store = {"", "host=inny dbname=tarnilo"};
    host::PendingResult good = Result(3, "Anna");
    good.store = identity.Tag();
    for (const auto& e : {poison, elsewhere, good}) ASSERT_TRUE(journal.Append(e));

    sender.SendOnce();
    EXPECT_EQ(server.Stored(), std::vector<int>{3});
    const host::SenderState state = sender.State();
    EXPECT_EQ(state.waiting, 0u);
    EXPECT_EQ(state.refused, 1u);
    EXPECT_EQ(state.stored, 1u);
    EXPECT_EQ(state.lastError, "");
    ASSERT_EQ(state.elsewhere.size(), 1u);
    EXPECT_EQ(state.elsewhere[0].where, "PostgreSQL database tarnilo on inny");
    const auto left = journal.Read();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].resultId, elsewhere.resultId);
    EXPECT_EQ(Lines(host::RefusedResults(journal.Path()).Path()).size(), 1u);
}

}  // namespace
