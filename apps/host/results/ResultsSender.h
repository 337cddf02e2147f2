// Sends the results that wait in the pending journal to a database server,
// from a thread of its own with a store (a connection) of its own, so that a
// training never waits for the network. A new result is journaled first and
// the sender woken; entries leave the journal only once the server has them,
// and storing is idempotent (each result's unique id), so a result sent just
// before a failure is not stored twice. After a failure it tries again on
// its own, opening its store again, at first after 15 s and then at doubling
// intervals up to a minute: a server that comes back is noticed without a
// restart. The window reads its state under a mutex. It sends only the
// entries meant for its store (StoreIdentity); one the server refuses for
// good is moved to the refused results' file and the rest goes on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "results/PendingJournal.h"
#include "results/PendingResult.h"
#include "results/RefusedResults.h"
#include "results/ResultsStore.h"
#include "results/StoreIdentity.h"

namespace host {

/// What the sender knows, as the window reads it.
struct SenderState {
    /// False while the server does not answer.
    bool online = true;
    /// Results (with a record) in the journal, not yet on the server.
    size_t waiting = 0;
    /// Why the last round failed, in the store's words; empty after a good one.
    std::string lastError;
    /// Entries the server has taken from this sender so far.
    uint64_t stored = 0;
    /// Rounds in which the server answered (opened or took results): grows
    /// when the server is reached again.
    uint64_t contacts = 0;
    /// Entries in the refused results' file.
    size_t refused = 0;
    /// What waits in the journal for other stores, by store.
    std::vector<WaitingElsewhere> elsewhere;
};

class ResultsSender {
public:
    using StoreFactory = std::function<std::unique_ptr<ResultsStore>()>;

    static constexpr std::chrono::milliseconds kFirstRetry{15000};
    static constexpr std::chrono::milliseconds kLongestRetry{60000};
    /// How often the journal is looked at when nothing wakes the sender
    /// (another program on the data folder may have added to it).
    static constexpr std::chrono::milliseconds kIdleRound{60000};

    /// `makeStore` is called on the sender's thread (the first round's),
    /// which alone then uses that store.
    ResultsSender(StoreFactory makeStore, PendingJournal& journal, StoreIdentity& identity);
    /// Stops the thread (after the round under way).
    ~ResultsSender();
    ResultsSender(const ResultsSender&) = delete;
    ResultsSender& operator=(const ResultsSender&) = delete;

    /// Reads what the journal holds (so that the window shows it at once)
    /// and starts the thread.
    void Start();
    void Stop();

    /// A result was appended to the journal: shown as waiting at once, sent
    /// in the next round, which starts now.
    void Queued(const PendingResult& entry);
    /// Starts a round now (what waits in memory went into the journal).
    void Wake();
    /// Asks the next round (started now) to reach the server even when
    /// nothing waits: the window's own connection failed.
    void CheckServer();

    /// One round: opens the store when the last round failed, sends what the
    /// journal holds for it in its order (stopping at the first failure,
    /// setting aside what it refuses), removes what the server took. The time until the next round. The thread calls
    /// it; tests call it directly, round by round.
    std::chrono::milliseconds SendOnce();

    SenderState State() const;
    /// The entries waiting (patient-only ones too), oldest first.
    std::vector<PendingResult> Waiting() const;

private:
    void Run();
    /// Publishes the journal's entries as waiting; under `mutex_`.
    void ReadWaitingLocked();

    /// The entries of the journal meant for this store.
    std::vector<PendingResult> Ours(const std::vector<PendingResult>& entries) const;

    StoreFactory makeStore_;
    PendingJournal& journal_;
    StoreIdentity& identity_;
    RefusedResults refused_;
    // Used by the sending round only (the thread, or a test driving it).
    std::unique_ptr<ResultsStore> store_;
    bool connected_ = false;  // the store is open and its last call succeeded
    std::chrono::milliseconds retry_ = kFirstRetry;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    bool checkRequested_ = false;
    bool stop_ = false;
    SenderState state_;
    std::vector<PendingResult> waiting_;
    std::thread thread_;
};

}  // namespace host
