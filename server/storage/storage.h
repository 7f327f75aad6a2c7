#pragma once
// The server's database, shared by its worker threads through one connection.
//
// Reads run under a lock (Use). Writes go through Write: a writer thread of its own commits
// every write that gathered while the last commit was under way in one transaction, each inside
// a savepoint of its own, so one failing write undoes only itself. Write returns after the
// commit, so an answer is never sent for data that is not stored yet; as a commit waits for the
// disk, the more writes arrive together, the fewer commits they cost. Copying the write-ahead
// log into the database (a checkpoint, which syncs the database file) stays off the commits: a
// checkpointer thread on a connection of its own copies it whenever kCheckpointPages more have
// come, again while the commits added much meanwhile, and writes each copy out to the disk in
// parts, so that no commit's sync waits behind all of it. Commits go on meanwhile, so the log could never
// start over and would only grow, each commit extending the file (which costs the file system more to sync
// than writing over it); so once it is kRestartPages long, the writer copies the little left between two
// batches, and the next commit starts the log over from its beginning.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/storage/database.h"

namespace server {

class Storage {
public:
    // Opens the database and brings its schema up to date. Throws DatabaseError.
    explicit Storage(const std::string& path);
    // Commits what is queued, then stops the writer thread.
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // The log's length at which the writer copies what is left, so that it starts over.
    static constexpr int kRestartPages = 8000;
    // The write-ahead log's new pages at which the checkpointer copies it into the database. As
    // long as the log itself: a page of the database changed by many commits between two starts
    // of the log is then written to the disk about once.
    static constexpr int kCheckpointPages = kRestartPages;
    // The checkpointer copies again, up to kCopyRounds times, while the commits added more than
    // this since its last copy (what the writer would have to copy and sync itself).
    static constexpr int kCatchUpPages = 40;
    static constexpr int kCopyRounds = 12;
    // A round syncs its copy in parts of about this many log pages, so that a commit's sync waits
    // behind one part at most.
    static constexpr int kPagesAPart = 32;
    // How many checkpoints the checkpointer has made.
    int Checkpoints() const { return m_checkpoints.load(); }
    // The log's length after the last commit, in pages.
    int LogLength() const { return m_logLength.load(); }

    // Runs work(Database&) while no other thread uses the database, and gives its result.
    template <typename Work>
    decltype(auto) Use(Work&& work) {
        std::lock_guard lock(m_dbMutex);
        return std::forward<Work>(work)(m_db);
    }

    // Runs work(Database&) inside a write transaction and gives its result once that is
    // committed; rethrows what work threw (its changes are then undone). work must not call
    // Write or Use itself.
    template <typename Work>
    auto Write(Work&& work) {
        using Result = std::invoke_result_t<Work&, Database&>;
        if constexpr (std::is_void_v<Result>) {
            Submit([&](Database& db) { work(db); });
        } else {
            std::optional<Result> result;
            Submit([&](Database& db) { result.emplace(work(db)); });
            return std::move(*result);
        }
    }

private:
    // Shared by the writing thread, which waits for `committed`, and the writer thread, which
    // holds the batch's writes while it tells each that its commit is over. Each has its own lock,
    // so the batch's threads wake without one lock they would all want next (and without
    // spinning, which costs the most when the machine is busy).
    struct PendingWrite {
        std::function<void(Database&)> run;
        std::exception_ptr error;
        std::mutex mutex;
        std::condition_variable done;
        bool committed = false;  // guarded by mutex
    };
    using Batch = std::vector<std::shared_ptr<PendingWrite>>;

    void Submit(std::function<void(Database&)> run);
    void WriteQueued();
    void RunBatch(const Batch& batch);
    void CheckpointWhenAsked(Database& db);
    // The log's pages a round's copy reached past the round before.
    int NewlyCopied(const Database::LogPages& log);
    void AfterCommit(int logLength);
    void CatchUpWhenDue();

    std::mutex m_dbMutex;
    Database m_db;

    std::mutex m_queueMutex;
    std::condition_variable m_queued;
    Batch m_queue;
    bool m_stopping = false;
    std::thread m_writer;

    // Where the checkpointer's round is: asked by a commit, copying on its own connection, or
    // done with the writer's short copy due.
    enum class CheckpointRound { Idle, Copying, CatchUpDue };
    // Guarded by m_checkpointMutex.
    std::mutex m_checkpointMutex;
    std::condition_variable m_checkpointAsked;
    CheckpointRound m_round = CheckpointRound::Idle;
    int m_copyMark = kCheckpointPages;  // the log's length that asks the checkpointer next
    int m_copiedPages = 0;              // how far into the log the last round copied
    bool m_checkpointerStopping = false;
    std::atomic<int> m_logLength{0};
    std::atomic<int> m_checkpoints{0};
    std::thread m_checkpointer;
};

}  // namespace server
