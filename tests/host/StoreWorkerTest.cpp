// The window's store thread: once the requests asked of it are answered and
// none waits, it gives back what its store keeps of the pages it read.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "StoreBackends.h"
#include "results/SqliteResultsStore.h"
#include "results/StoreWorker.h"
#include "support/TempDir.h"

namespace {

TEST(StoreWorker, AStoreWithNothingLeftToDoGivesBackThePagesItRead)
{
    testsupport::TempDir dir;
    const std::string path = host::SqliteResultsStore::FileIn(dir / "data");
    {
        host::SqliteResultsStore writer(path);
        ASSERT_TRUE(writer.Open());
        const auto anna = writer.AddPatient("Anna");
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(writer.AddTraining(storetest::Record(i, std::string(300, 'x')), anna, "B"));
    }
    std::atomic<sqlite3_int64> opened{-1};
    std::atomic<sqlite3_int64> read{-1};
    host::StoreWorker worker([&] { return std::make_unique<host::SqliteResultsStore>(path); });
    worker.Ask(
        [&](host::ResultsStore& store) -> host::StoreWorker::Answer {
            EXPECT_TRUE(store.Open());
            opened = sqlite3_memory_used();
            EXPECT_EQ(store.Trainings(std::nullopt).size(), 300u);
            read = sqlite3_memory_used();
            return {};
        },
        0);
    ASSERT_TRUE(worker.WaitUntilAnswered(std::chrono::seconds(60)));
    ASSERT_GT(read - opened, 64 * 1024) << "the history's pages are kept after the read";
    ASSERT_TRUE(worker.WaitUntilRested(std::chrono::seconds(60)));
    EXPECT_LT(sqlite3_memory_used() - opened, (read - opened) / 4);
}

}  // namespace
