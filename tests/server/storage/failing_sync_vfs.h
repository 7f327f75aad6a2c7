#pragma once
// Stands between SQLite and the disk for a test: the default file layer while it lives, passing
// everything to the real one, except that the write-ahead log's syncs can be made to fail.

#include <sqlite3.h>

#include <atomic>

namespace testing_support {

class FailingSyncVfs {
public:
    FailingSyncVfs();
    ~FailingSyncVfs();
    FailingSyncVfs(const FailingSyncVfs&) = delete;
    FailingSyncVfs& operator=(const FailingSyncVfs&) = delete;

    // From now on, each log sync fails when its number (counting from 1) is a multiple of every;
    // 0: none fails.
    void FailEvery(int every) { m_failEvery = every; }
    int FailedLogSyncs() const { return m_failedLogSyncs.load(); }

private:
    // A log's file functions: the real layer's, but for the sync. First member, so a file's
    // functions lead back to their layer.
    struct Methods {
        sqlite3_io_methods io;
        FailingSyncVfs* owner;
    };
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int Sync(sqlite3_file* file, int flags);

    sqlite3_vfs m_vfs{};
    sqlite3_vfs* m_real = nullptr;
    const sqlite3_io_methods* m_realMethods = nullptr;
    Methods m_methods{};
    std::atomic<int> m_failEvery{0};
    std::atomic<int> m_logSyncs{0};
    std::atomic<int> m_failedLogSyncs{0};
};

}  // namespace testing_support
