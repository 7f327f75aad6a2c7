/*
 * Registers a copy of SQLite's default VFS as the new default and gives write-ahead log files a
 * method table whose xSync can fail. SQLite calls plain functions, so Open finds its object
 * through pAppData and Sync through the table the file points to.
 */
#include "tests/server/storage/failing_sync_vfs.h"

namespace testing_support {

FailingSyncVfs::FailingSyncVfs() {
    m_real = sqlite3_vfs_find(nullptr);
    m_vfs = *m_real;
    m_vfs.zName = "failing-sync";
    m_vfs.pAppData = this;
    m_vfs.xOpen = &FailingSyncVfs::Open;
    m_vfs.pNext = nullptr;
    m_methods.owner = this;
    sqlite3_vfs_register(&m_vfs, 1);
}

FailingSyncVfs::~FailingSyncVfs() {
    sqlite3_vfs_unregister(&m_vfs);
    sqlite3_vfs_register(m_real, 1);
}

int FailingSyncVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto& self = *static_cast<FailingSyncVfs*>(vfs->pAppData);
    const int code = self.m_real->xOpen(self.m_real, name, file, flags, outFlags);
    if (file->pMethods == nullptr || (flags & SQLITE_OPEN_WAL) == 0) {
        return code;
    }
    if (self.m_realMethods == nullptr) {
        self.m_realMethods = file->pMethods;
        self.m_methods.io = *file->pMethods;
        self.m_methods.io.xSync = &FailingSyncVfs::Sync;
    }
    // Only files that use the copied table are switched, because Sync forwards to that one table.
    if (file->pMethods == self.m_realMethods) {
        file->pMethods = &self.m_methods.io;
    }
    return code;
}

int FailingSyncVfs::Sync(sqlite3_file* file, int flags) {
    FailingSyncVfs& self = *reinterpret_cast<const Methods*>(file->pMethods)->owner;
    const int number = ++self.m_logSyncs;
    // Read once, so a change from another thread cannot put a zero into the modulo. With 3, syncs
    // 3, 6 and 9 fail.
    const int every = self.m_failEvery.load();
    if (every > 0 && number % every == 0) {
        ++self.m_failedLogSyncs;
        return SQLITE_IOERR_FSYNC;
    }
    return self.m_realMethods->xSync(file, flags);
}

}  // namespace testing_support
