// Sending the journal's results to the server from a thread of their own.
#include "results/ResultsSender.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace host {

namespace {

size_t Results(const std::vector<PendingResult>& entries)
{
    return static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [](const PendingResult& e) { return e.record.has_value(); }));
}

}  // namespace

ResultsSender::ResultsSender(StoreFactory makeStore, PendingJournal& journal, StoreIdentity& identity)
    : makeStore_(std::move(makeStore)), journal_(journal), identity_(identity), refused_(journal.Path())
{}

std::vector<PendingResult> ResultsSender::Ours(const std::vector<PendingResult>& entries) const
{
    std::vector<PendingResult> out;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(out),
                 [&](const PendingResult& e) { return identity_.Takes(e); });
    return out;
}

ResultsSender::~ResultsSender()
{
    Stop();
}

void ResultsSender::Start()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        ReadWaitingLocked();
        stop_ = false;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void ResultsSender::Stop()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ResultsSender::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        lock.unlock();
        const std::chrono::milliseconds next = SendOnce();
        lock.lock();
        wake_.wait_for(lock, next, [this] { return stop_ || woken_; });
    }
    lock.unlock();
    // The connection is closed on the thread that used it.
    store_.reset();
}

void ResultsSender::Queued(const PendingResult& entry)
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // The round under way may have read it from the journal already.
        const bool known = std::any_of(waiting_.begin(), waiting_.end(),
                                       [&](const PendingResult& e) { return e.resultId == entry.resultId; });
        if (!known) {
            waiting_.push_back(entry);
            state_.waiting = Results(waiting_);
        }
        woken_ = true;
    }
    wake_.notify_all();
}

void ResultsSender::Wake()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        woken_ = true;
    }
    wake_.notify_all();
}

void ResultsSender::CheckServer()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        checkRequested_ = true;
        woken_ = true;
    }
    wake_.notify_all();
}

std::chrono::milliseconds ResultsSender::SendOnce()
{
    bool check = false;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        woken_ = false;  // a wake from now on asks for another round
        check = checkRequested_;
        checkRequested_ = false;
    }
    const std::vector<PendingResult> all = journal_.Read();
    if (!store_) store_ = makeStore_();
    std::vector<PendingResult> entries = Ours(all);

    std::string error;
    bool reached = false;
    std::set<std::string> stored;
    std::vector<RefusedEntry> refused;
    if (!store_) {
        error = "no results store could be made";
    } else if (!connected_ || check || !entries.empty()) {
        // After a failure the store is opened again: a server's store answers
        // every call with a failure until then.
        if (!connected_) {
            connected_ = store_->Open();
            // Its identity decides which entries are its own.
            identity_.Opened(store_->StoreId());
            entries = Ours(all);
        } else if (check) {
            connected_ = store_->SchemaVersion().has_value();
        }
        if (connected_ && !StoreInOrder(*store_, entries, stored, refused)) {
            connected_ = false;
        }
        reached = connected_;
        if (!connected_) error = store_->LastError();
    }
    const size_t taken = stored.size();
    // Refused entries leave the journal once they are safe in their file.
    if (!refused_.Add(refused)) {
        error = refused_.LastError();
    } else {
        for (const RefusedEntry& r : refused) stored.insert(r.entry.resultId);
    }
    // Only what the server has leaves the journal; should the rewrite fail,
    // the next round finds those entries stored already.
    if (!journal_.Remove(stored)) {
        error = journal_.LastError();
    } else if (!entries.empty() && stored.size() == entries.size()) {
        journal_.KeepReserve();
    }

    {
        std::lock_guard<std::mutex> guard(mutex_);
        ReadWaitingLocked();  // with what was appended during the round
        state_.online = connected_ || !store_ || store_->Problem() != StoreProblem::Offline;
        state_.lastError = error;
        state_.stored += taken;
        if (reached) ++state_.contacts;
    }
    if (error.empty()) {
        retry_ = kFirstRetry;
        return kIdleRound;
    }
    const std::chrono::milliseconds next = retry_;
    retry_ = std::min(retry_ * 2, kLongestRetry);
    return next;
}

void ResultsSender::ReadWaitingLocked()
{
    const std::vector<PendingResult> all = journal_.Read();
    waiting_ = Ours(all);
    state_.waiting = Results(waiting_);
    state_.elsewhere = identity_.Elsewhere(all);
    state_.refused = refused_.Count();
}

SenderState ResultsSender::State() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return state_;
}

std::vector<PendingResult> ResultsSender::Waiting() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return waiting_;
}

}  // namespace host
