// A commit whose sync to the disk fails answers every write it carried as failed: none of them
// is answered as stored, and each write answered as stored is there after the storage closes.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/database.h"
#include "server/storage/storage.h"
#include "tests/server/storage/failing_sync_vfs.h"
#include "tests/support/temp_folder.h"

namespace {

using server::Database;

std::string DeviceId(int thread, int write) {
    return "device-" + std::to_string(thread) + "-" + std::to_string(write);
}

bool IsStored(Database& db, const std::string& id) {
    auto query = db.Cached("SELECT COUNT(*) FROM devices WHERE uuid = ?1");
    query->Bind(1, id);
    return query->Step() && query->Integer(0) == 1;
}

TEST(StorageSyncFailure, EveryWriteOfAFailedCommitFailsAndEveryAnsweredOneIsStored) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("db");
    constexpr int kThreads = 8;
    constexpr int kWrites = 40;
    std::vector<std::vector<char>> answeredStored(kThreads, std::vector<char>(kWrites, 0));
    std::atomic<int> failed{0};
    int failedSyncs = 0;
    {
        testing_support::FailingSyncVfs vfs;
        server::Storage storage(path);
        vfs.FailEvery(3);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kWrites; ++i) {
                    try {
                        storage.Write([&](Database& db) {
                            db.Cached("INSERT INTO devices VALUES (?1, '', '', '', '', '', 0, 0)")
                                ->Bind(1, DeviceId(t, i))
                                .Run();
                        });
                        answeredStored[t][i] = 1;
                    } catch (const server::DatabaseError&) {
                        ++failed;
                    }
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        failedSyncs = vfs.FailedLogSyncs();
        // While the storage is open, what it answered as failed is not there either.
        storage.Use([&](Database& db) {
            for (int t = 0; t < kThreads; ++t) {
                for (int i = 0; i < kWrites; ++i) {
                    EXPECT_EQ(IsStored(db, DeviceId(t, i)), answeredStored[t][i] == 1) << DeviceId(t, i);
                }
            }
        });
        vfs.FailEvery(0);
    }
    ASSERT_GT(failedSyncs, 0);
    // A failed sync fails its whole commit, which may carry several writes.
    EXPECT_GE(failed.load(), failedSyncs);
    Database reopened(path);
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kWrites; ++i) {
            if (answeredStored[t][i] == 1) {
                EXPECT_TRUE(IsStored(reopened, DeviceId(t, i))) << DeviceId(t, i);
            }
        }
    }
}

}  // namespace
