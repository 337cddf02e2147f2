// Results on their way to a server: while it does not answer they wait in
// the journal and the keeper returns at once; the sender, driven round by
// round, tries again at doubling intervals up to a minute, opens its store
// again, and sends everything once, in order, when the server answers (a
// result the server took just before a crash is not stored twice). On its
// own thread it sends while the keeper goes on without waiting.
#include <gtest/gtest.h>

#include "FakeRemoteStore.h"
#include "platform/Files.h"
#include "results/PendingJournal.h"
#include "results/ResultsKeeper.h"
#include "results/ResultsSender.h"
#include "support/TempDir.h"

namespace {

using std::chrono::milliseconds;

host::PendingResult Result(int correct, const host::PatientIdentity& patient)
{
    host::TrainingRecord r;
    r.StartTime = 46083.375 + correct / 1000.0;
    r.Correct = correct;
    r.Props = "BrevantoUDPoziom=" + std::to_string(correct) + "; ";
    return host::PendingResult::Of(r, patient, "Brevanto");
}

class Sender : public ::testing::Test {
protected:
    void TearDown() override
    {
        server.OpenGate();  // a failed test must not leave the thread waiting
        sender.Stop();
    }

    testsupport::TempDir dir;
    hosttest::FakeServer server;
    host::PendingJournal journal{host::PendingJournal::FileIn(dir / "data")};
    host::StoreIdentity identity{"host=serwer dbname=tarnilo", dir / "data"};
    host::ResultsSender sender{[this] { return std::make_unique<hosttest::FakeRemoteStore>(server); }, journal,
                               identity};
    hosttest::FakeRemoteStore windowStore{server};
    host::ResultsKeeper keeper{windowStore, journal, identity, &sender};
    const host::PatientIdentity anna{host::NewUid(), "Anna Żak"};
};

TEST_F(Sender, OfflineResultsWaitInTheJournalAndReachTheServerOnceInOrder)
{
    server.SetOnline(false);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(keeper.Submit(Result(i, anna)), host::KeptIn::Journal);
    }
    EXPECT_EQ(keeper.Pending(), 3u) << "shown as waiting before any round";
    EXPECT_EQ(journal.Read().size(), 3u);

    // Tried again after 15 s, then at doubling intervals up to a minute.
    for (const milliseconds next :
         {milliseconds(15000), milliseconds(30000), milliseconds(60000), milliseconds(60000)}) {
        EXPECT_EQ(sender.SendOnce(), next);
    }
    host::SenderState state = sender.State();
    EXPECT_FALSE(state.online);
    EXPECT_EQ(state.waiting, 3u);
    EXPECT_NE(state.lastError, "");
    EXPECT_EQ(keeper.LastError(), state.lastError);
    EXPECT_EQ(server.Stored(), std::vector<int>{});

    // The server answers again: noticed by the next round, no restart.
    server.SetOnline(true);
    EXPECT_EQ(sender.SendOnce(), host::ResultsSender::kIdleRound);
    EXPECT_EQ(server.Stored(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(server.Patients(), 1u);
    EXPECT_FALSE(platform::FileExists(journal.Path()));
    state = sender.State();
    EXPECT_TRUE(state.online);
    EXPECT_EQ(state.waiting, 0u);
    EXPECT_EQ(state.stored, 3u);
    EXPECT_EQ(state.contacts, 1u);
    EXPECT_EQ(keeper.Pending(), 0u);

    // A result the server took before the journal could forget it (a crash
    // between the two) is taken once; a round with nothing to send sends
    // nothing and does not reach the server.
    const host::PendingResult taken = Result(4, anna);
    ASSERT_TRUE(windowStore.Open());
    ASSERT_EQ(windowStore.Store(taken), host::StoreOutcome::Stored);
    ASSERT_TRUE(journal.Append(taken));
    sender.SendOnce();
    sender.SendOnce();
    EXPECT_EQ(server.Stored(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(platform::FileExists(journal.Path()));
    EXPECT_EQ(sender.State().contacts, 2u);
}

TEST_F(Sender, AServerLostMidwayKeepsTheRestWaitingAndIsOpenedAgainWhenBack)
{
    keeper.Submit(Result(1, anna));
    sender.SendOnce();
    ASSERT_EQ(server.Stored(), std::vector<int>{1});
    EXPECT_EQ(server.Connects(), 1);

    server.SetOnline(false);
    keeper.Submit(Result(2, anna));
    keeper.Submit(Result(3, anna));
    EXPECT_EQ(sender.SendOnce(), host::ResultsSender::kFirstRetry);
    EXPECT_FALSE(sender.State().online);
    EXPECT_EQ(keeper.Pending(), 2u);
    const auto waiting = keeper.Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].record->Correct, 2);

    // The server's store stays failed until it is opened again, which the
    // next round does; the retry interval starts again from the first.
    server.SetOnline(true);
    sender.SendOnce();
    EXPECT_EQ(server.Connects(), 2);
    EXPECT_EQ(server.Stored(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(sender.State().online);
    server.SetOnline(false);
    keeper.Submit(Result(5, anna));
    EXPECT_EQ(sender.SendOnce(), host::ResultsSender::kFirstRetry);
}

TEST_F(Sender, TheKeeperNeverWaitsForTheServer)
{
    server.CloseGate();
    sender.Start();
    EXPECT_EQ(keeper.Submit(Result(1, anna)), host::KeptIn::Journal);
    // The sender's thread is held in the server; the training goes on.
    ASSERT_TRUE(server.WaitAtGate(std::chrono::seconds(20)));
    EXPECT_EQ(keeper.Submit(Result(2, anna)), host::KeptIn::Journal);
    EXPECT_EQ(keeper.Pending(), 2u);

    server.OpenGate();
    ASSERT_TRUE(server.WaitForTrainings(2, std::chrono::seconds(20)));
    sender.Stop();
    EXPECT_EQ(server.Stored(), (std::vector<int>{1, 2}));
    EXPECT_EQ(keeper.Pending(), 0u);
    EXPECT_FALSE(platform::FileExists(journal.Path()));
}

}  // namespace
