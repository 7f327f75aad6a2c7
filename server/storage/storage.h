#pragma once
// The server's database, shared by its worker threads through one connection.
//
// Reads run under a lock (Use). Writes go through Write: a writer thread of its own commits
// every write that gathered while the last commit was under way in one transaction, each inside
// a savepoint of its own, so one failing write undoes only itself. Write returns after the
// commit, so an answer is never sent for data that is not stored yet; as a commit waits for the
// disk, the more writes arrive together, the fewer commits they cost. Copying the write-ahead
// log into the database (a checkpoint, which syncs the database file) stays off the commits: a
// checkpointer thread on a connection of its own does it once the log holds kCheckpointPages.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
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

    // The write-ahead log's pages at which the checkpointer copies it into the database.
    static constexpr int kCheckpointPages = 1000;
    // How many checkpoints the checkpointer has made.
    int Checkpoints() const { return m_checkpoints.load(); }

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
    struct PendingWrite {
        std::function<void(Database&)> run;
        std::exception_ptr error;
        bool done = false;
        std::condition_variable committed;
    };

    void Submit(std::function<void(Database&)> run);
    void WriteQueued();
    void RunBatch(const std::vector<PendingWrite*>& batch);
    void CheckpointWhenAsked(Database& db);

    std::mutex m_dbMutex;
    Database m_db;

    std::mutex m_queueMutex;
    std::condition_variable m_queued;
    std::vector<PendingWrite*> m_queue;
    bool m_stopping = false;
    std::thread m_writer;

    // Guarded by m_checkpointMutex.
    std::mutex m_checkpointMutex;
    std::condition_variable m_checkpointAsked;
    bool m_checkpointDue = false;
    bool m_checkpointerStopping = false;
    std::atomic<int> m_checkpoints{0};
    std::thread m_checkpointer;
};

}  // namespace server
