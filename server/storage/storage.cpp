#include "server/storage/storage.h"

#include <memory>

#include "engine/core/log.h"
#include "server/storage/migrations.h"

namespace server {

namespace {

constexpr const char* kInMemory = ":memory:";

}  // namespace

Storage::Storage(const std::string& path) : m_db(path) {
    Migrate(m_db);
    if (path != kInMemory) {
        // Opened here, so a database that cannot be opened twice fails the start.
        auto checkpointDb = std::make_shared<Database>(path);
        m_db.LeaveCheckpointsToOthers([this](int pages) {
            if (pages >= kCheckpointPages) {
                {
                    std::lock_guard lock(m_checkpointMutex);
                    m_checkpointDue = true;
                }
                m_checkpointAsked.notify_one();
            }
        });
        m_checkpointer = std::thread([this, checkpointDb] { CheckpointWhenAsked(*checkpointDb); });
    }
    m_writer = std::thread([this] { WriteQueued(); });
}

Storage::~Storage() {
    {
        std::lock_guard lock(m_queueMutex);
        m_stopping = true;
    }
    m_queued.notify_one();
    m_writer.join();
    if (m_checkpointer.joinable()) {
        {
            std::lock_guard lock(m_checkpointMutex);
            m_checkpointerStopping = true;
        }
        m_checkpointAsked.notify_one();
        m_checkpointer.join();
    }
}

void Storage::CheckpointWhenAsked(Database& db) {
    std::unique_lock lock(m_checkpointMutex);
    for (;;) {
        m_checkpointAsked.wait(lock, [this] { return m_checkpointerStopping || m_checkpointDue; });
        if (m_checkpointerStopping) {
            return;
        }
        m_checkpointDue = false;
        lock.unlock();
        try {
            db.CheckpointWithoutWaiting();
            ++m_checkpoints;
        } catch (const DatabaseError& error) {
            // The log stays as it is; the next commit past the mark asks again.
            engine::Log::Warning("storage: a checkpoint failed: {}", error.what());
        }
        lock.lock();
    }
}

void Storage::Submit(std::function<void(Database&)> run) {
    PendingWrite pending;
    pending.run = std::move(run);
    std::unique_lock lock(m_queueMutex);
    m_queue.push_back(&pending);
    if (m_queue.size() == 1) {
        m_queued.notify_one();
    }
    pending.committed.wait(lock, [&] { return pending.done; });
    lock.unlock();
    if (pending.error) {
        std::rethrow_exception(pending.error);
    }
}

void Storage::WriteQueued() {
    std::unique_lock lock(m_queueMutex);
    for (;;) {
        m_queued.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty()) {
            return;
        }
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
            write->committed.notify_one();
        }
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
