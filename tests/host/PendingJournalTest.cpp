// The pending journal: entries appended as whole lines and read back with
// every field, a last line cut short set aside (never imported in part) and
// the next entry still a line of its own, and the import into the store
// idempotent: an entry stored before a crash is not stored twice, and only
// what was stored leaves the journal.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/SqliteResultsStore.h"
#include "support/TempDir.h"

namespace {

host::PendingResult Entry(int correct, const std::string& patient = "Anna Żak")
{
    host::TrainingRecord r;
    r.StartTime = 46083.375 + correct / 1000.0;
    r.CzasPracy = 0.1 / 3;
    r.Correct = correct;
    r.Score = 33.333332f;
    r.MeanReaction = 1.0f / 3;
    r.Script = "a \"quoted\" line\nand a second";
    r.Props = "BrevantoCBKategoria=Ludzie, zwierzęta; BrevantoEPoziom=3; ";
    r.Percent = 12.5;
    r.UsrBreak = 1;
    return host::PendingResult::Of(r, {host::NewUid(), patient}, "Brevanto");
}

std::string Text(const std::string& path)
{
    const auto bytes = platform::ReadWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class Journal : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    host::PendingJournal journal{host::PendingJournal::FileIn(dir / "data")};
};

TEST_F(Journal, EntriesComeBackWithEveryFieldOneLineEach)
{
    const auto first = Entry(1);
    const auto patient = host::PendingResult::PatientOnly({host::NewUid(), "Jan"});
    ASSERT_TRUE(journal.Append(first)) << journal.LastError();
    ASSERT_TRUE(journal.Append(patient));
    EXPECT_EQ(Text(journal.Path()), first.ToLine() + "\n" + patient.ToLine() + "\n");

    const auto read = journal.Read();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].resultId, first.resultId);
    EXPECT_EQ(read[0].patient.uid, first.patient.uid);
    EXPECT_EQ(read[0].patient.name, "Anna Żak");
    EXPECT_EQ(read[0].moduleId, "Brevanto");
    ASSERT_TRUE(read[0].record);
    EXPECT_EQ(read[0].record->ToJson(), first.record->ToJson());
    EXPECT_EQ(read[0].record->CzasPracy, first.record->CzasPracy);
    EXPECT_EQ(read[0].record->MeanReaction, first.record->MeanReaction);
    EXPECT_FALSE(read[1].record);
    EXPECT_EQ(read[1].patient.name, "Jan");
    EXPECT_EQ(read[0].store, host::StoreTag{}) << "a line that names no store";
    EXPECT_EQ(journal.SetAside(), 0u);

    auto named = Entry(2);
    named.store = {"0123456789abcdef0123456789abcdef", "service=clinic"};
    EXPECT_EQ(host::PendingResult::FromLine(named.ToLine())->store, named.store);
}

TEST_F(Journal, ALastLineCutShortIsSetAsideAndTheNextEntryStaysWhole)
{
    ASSERT_TRUE(journal.Append(Entry(1)));
    ASSERT_TRUE(journal.Append(Entry(2)));
    // A crash in the middle of a line (a line of an older program, say).
    const std::string half = Entry(3).ToLine().substr(0, 120);
    std::ofstream(journal.Path(), std::ios::app) << half;
    const auto fourth = Entry(4);
    ASSERT_TRUE(journal.Append(fourth));

    const auto read = journal.Read();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].resultId, fourth.resultId);
    EXPECT_EQ(journal.SetAside(), 1u);
    EXPECT_EQ(Text(journal.AsidePath()), half + "\n");
    EXPECT_EQ(Text(journal.Path()).find(half), std::string::npos);
    // Read again: nothing more to set aside, nothing lost.
    EXPECT_EQ(journal.Read().size(), 3u);
    EXPECT_EQ(journal.SetAside(), 0u);

    // A cut-short last line with nothing after it is set aside too.
    std::ofstream(journal.Path(), std::ios::app) << "{\"id\":\"x";
    EXPECT_EQ(journal.Read().size(), 3u);
    EXPECT_EQ(journal.SetAside(), 1u);
}

TEST_F(Journal, ImportStoresEachEntryOnceAndRemovesOnlyWhatWasStored)
{
    host::SqliteResultsStore store(host::SqliteResultsStore::FileIn(dir / "data"));
    ASSERT_TRUE(store.Open());
    const auto a = Entry(1), b = Entry(2, "Jan"), c = Entry(3);
    for (const auto& e : {a, b, c}) ASSERT_TRUE(journal.Append(e));
    // The host stored `a` and was killed before the journal was rewritten.
    ASSERT_EQ(store.Store(a), host::StoreOutcome::Stored);

    host::StoreIdentity identity("sqlite:" + store.Path(), dir / "data");
    host::ResultsKeeper keeper(store, journal, identity);
    EXPECT_TRUE(keeper.Retry());
    EXPECT_EQ(store.Trainings(std::nullopt).size(), 3u);
    EXPECT_EQ(keeper.Pending(), 0u);
    EXPECT_FALSE(platform::FileExists(journal.Path()));
    EXPECT_TRUE(keeper.Retry());
    EXPECT_EQ(store.Trainings(std::nullopt).size(), 3u) << "imported twice";

    // Removing some entries keeps the others, in order.
    const auto d = Entry(4), e = Entry(5), f = Entry(6);
    for (const auto& x : {d, e, f}) ASSERT_TRUE(journal.Append(x));
    ASSERT_TRUE(journal.Remove({e.resultId}));
    const auto left = journal.Read();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].resultId, d.resultId);
    EXPECT_EQ(left[1].resultId, f.resultId);
}

TEST(PendingLine, LinesThatAreNotWholeEntriesAreRefused)
{
    const std::string good = Entry(1).ToLine();
    EXPECT_TRUE(host::PendingResult::FromLine(good));
    for (const std::string& bad : {std::string(), std::string("{}"), good.substr(0, good.size() - 1),
                                   std::string("{\"id\":\"1\",\"patientUid\":\"u\",\"patientName\":\"A\","
                                               "\"moduleId\":\"B\",\"record\":{\"StartTime\":1}}"),
                                   std::string("[1,2]"), good.substr(0, good.size() - 1) + ",\"store\":\"x\"}",
                                   good.substr(0, good.size() - 1) + ",\"store\":{\"id\":\"\",\"location\":\"\"}}"}) {
        EXPECT_FALSE(host::PendingResult::FromLine(bad)) << bad;
    }
}

}  // namespace
