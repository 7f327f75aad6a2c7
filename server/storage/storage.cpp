#include "server/storage/storage.h"

#include "server/storage/migrations.h"

namespace server {

Storage::Storage(const std::string& path) : m_db(path) {
    Migrate(m_db);
}

void Storage::Submit(std::function<void(Database&)> run) {
    PendingWrite pending{std::move(run), nullptr, false};
    std::unique_lock lock(m_queueMutex);
    m_queue.push_back(&pending);
    while (!pending.done) {
        if (m_committing) {
            m_committed.wait(lock);
            continue;
        }
        // No commit is running: this thread commits everything queued, its own write included.
        m_committing = true;
        std::vector<PendingWrite*> batch;
        batch.swap(m_queue);
        lock.unlock();
        {
            std::lock_guard dbLock(m_dbMutex);
            RunBatch(batch);
        }
        lock.lock();
        for (PendingWrite* write : batch) {
            write->done = true;
        }
        m_committing = false;
        m_committed.notify_all();
    }
    lock.unlock();
    if (pending.error) {
        std::rethrow_exception(pending.error);
    }
}

void Storage::RunBatch(const std::vector<PendingWrite*>& batch) {
    try {
        Transaction transaction(m_db);
        for (PendingWrite* pending : batch) {
            m_db.Cached("SAVEPOINT one_write")->Run();
            try {
                pending->run(m_db);
                m_db.Cached("RELEASE one_write")->Run();
            } catch (...) {
                pending->error = std::current_exception();
                m_db.Execute("ROLLBACK TO one_write");
                m_db.Execute("RELEASE one_write");
            }
        }
        transaction.Commit();
    } catch (...) {
        // The transaction itself failed: nothing of the batch is stored.
        for (PendingWrite* pending : batch) {
            if (!pending->error) {
                pending->error = std::current_exception();
            }
        }
    }
}

}  // namespace server
