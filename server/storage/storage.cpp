/*
 * Callers' writes go through a queue to one writer thread, which takes the whole queue at once,
 * runs it as a batch in one transaction and then wakes the callers. Commits on m_db report the
 * log's length to AfterCommit, which may wake the checkpointer thread. m_round passes the work
 * between the two threads: a commit moves it from Idle to Copying, the checkpointer to CatchUpDue
 * or back to Idle, and the writer from CatchUpDue to Idle. Neither thread holds m_checkpointMutex
 * while it copies.
 */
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
    // A second connection to an in-memory database would open another, empty one, so that case
    // gets no checkpointer; m_checkpointer then stays unjoinable, which the destructor tests.
    if (path != kInMemory) {
        // Opened here, so a database that cannot be opened twice fails the start.
        auto checkpointDb = std::make_shared<Database>(path);
        m_db.LeaveCheckpointsToOthers([this](int logLength) { AfterCommit(logLength); });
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
    // The writer is joined first: its last batches still commit, and those commits use the
    // checkpoint state and may ask the checkpointer.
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

void Storage::AfterCommit(int logLength) {
    const int before = m_logLength.exchange(logLength);
    {
        std::lock_guard lock(m_checkpointMutex);
        if (logLength < before) {
            // The log started over.
            m_copyMark = kCheckpointPages;
            m_copiedPages = 0;
        }
        if (m_round != CheckpointRound::Idle || logLength < m_copyMark) {
            return;
        }
        m_round = CheckpointRound::Copying;
    }
    m_checkpointAsked.notify_one();
}

void Storage::CheckpointWhenAsked(Database& db) {
    std::unique_lock lock(m_checkpointMutex);
    for (;;) {
        m_checkpointAsked.wait(
            lock, [this] { return m_checkpointerStopping || m_round == CheckpointRound::Copying; });
        if (m_checkpointerStopping) {
            return;
        }
        // Copying runs unlocked, so that a commit's AfterCommit does not wait for the disk;
        // NewlyCopied also takes this mutex and would deadlock if it were still held.
        lock.unlock();
        std::optional<Database::LogPages> log;
        try {
            // Each round syncs what it copied, so that the writer's copy syncs only its own; the
            // next round copies what the commits added meanwhile, until little is left.
            for (int round = 0; round < kCopyRounds; ++round) {
                std::optional<Database::LogPages> copied = db.CheckpointWithoutWaiting();
                if (!copied) {
                    break;
                }
                log = copied;
                db.SyncDatabaseFile(NewlyCopied(*copied) / kPagesAPart);
                // Compares the log's present length with what the copy reached. With 8050 pages
                // copied and the log now at 8100, 50 are left and another round runs; at 8090 the
                // 40 left end the loop.
                if (m_logLength.load() - (copied->length - copied->uncopied) <= kCatchUpPages) {
                    break;
                }
            }
        } catch (const DatabaseError& error) {
            // The log stays as it is; the next commit asks again.
            engine::Log::Warning("storage: a checkpoint failed: {}", error.what());
        }
        if (log) {
            ++m_checkpoints;
        }
        lock.lock();
        if (log && log->length >= kRestartPages) {
            m_round = CheckpointRound::CatchUpDue;
        } else {
            m_round = CheckpointRound::Idle;
            if (log) {
                m_copyMark = log->length + kCheckpointPages;
            }
        }
    }
}

int Storage::NewlyCopied(const Database::LogPages& log) {
    const int copied = log.length - log.uncopied;
    std::lock_guard lock(m_checkpointMutex);
    // Fewer than before: the log started over since.
    const int newly = copied >= m_copiedPages ? copied - m_copiedPages : copied;
    m_copiedPages = copied;
    return newly;
}

void Storage::CatchUpWhenDue() {
    {
        std::lock_guard lock(m_checkpointMutex);
        if (m_round != CheckpointRound::CatchUpDue) {
            return;
        }
    }
    try {
        // m_checkpointMutex is released before this lock is taken: a commit holds m_dbMutex when
        // it enters AfterCommit, so nesting the two the other way round could deadlock.
        std::lock_guard dbLock(m_dbMutex);
        m_db.CheckpointWithoutWaiting();
    } catch (const DatabaseError& error) {
        engine::Log::Warning("storage: a checkpoint failed: {}", error.what());
    }
    std::lock_guard lock(m_checkpointMutex);
    m_round = CheckpointRound::Idle;
    m_copyMark = kCheckpointPages;
}

void Storage::Submit(std::function<void(Database&)> run) {
    auto pending = std::make_shared<PendingWrite>();
    pending->run = std::move(run);
    bool first = false;
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back(pending);
        // Only the write that finds the queue empty needs to wake the writer; later ones are taken
        // by the same swap.
        first = m_queue.size() == 1;
    }
    if (first) {
        m_queued.notify_one();
    }
    {
        std::unique_lock lock(pending->mutex);
        pending->done.wait(lock, [&] { return pending->committed; });
    }
    if (pending->error) {
        std::rethrow_exception(pending->error);
    }
}

void Storage::WriteQueued() {
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(m_queueMutex);
            m_queued.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // Awake with an empty queue means m_stopping is set; testing the queue instead of the
            // flag gets the remaining writes committed first.
            if (m_queue.empty()) {
                return;
            }
            batch.swap(m_queue);
        }
        {
            std::lock_guard dbLock(m_dbMutex);
            RunBatch(batch);
        }
        for (const std::shared_ptr<PendingWrite>& write : batch) {
            {
                std::lock_guard lock(write->mutex);
                write->committed = true;
            }
            write->done.notify_one();
        }
        CatchUpWhenDue();
    }
}

void Storage::RunBatch(const Batch& batch) {
    try {
        Transaction transaction(m_db);
        for (const std::shared_ptr<PendingWrite>& pending : batch) {
            m_db.Cached("SAVEPOINT one_write")->Run();
            try {
                pending->run(m_db);
                m_db.Cached("RELEASE one_write")->Run();
            } catch (...) {
                pending->error = std::current_exception();
                // ROLLBACK TO undoes the write but keeps the savepoint open, so it must still be
                // released.
                m_db.Execute("ROLLBACK TO one_write");
                m_db.Execute("RELEASE one_write");
            }
        }
        transaction.Commit();
    } catch (...) {
        // The transaction itself failed: nothing of the batch is stored.
        for (const std::shared_ptr<PendingWrite>& pending : batch) {
            // A write that failed by itself keeps its own error; the others get the transaction's.
            if (!pending->error) {
                pending->error = std::current_exception();
            }
        }
    }
}

}  // namespace server
