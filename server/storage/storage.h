#pragma once
// The server's database, shared by its worker threads through one connection.
//
// Reads run under a lock (Use). Writes go through Write: writes that arrive while a commit is
// under way wait, and the first of them then commits all that gathered in one transaction, each
// inside a savepoint of its own, so one failing write undoes only itself. Write returns after
// the commit, so an answer is never sent for data that is not stored yet.

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/storage/database.h"

namespace server {

class Storage {
public:
    // Opens the database and brings its schema up to date. Throws DatabaseError.
    explicit Storage(const std::string& path);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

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
    };

    void Submit(std::function<void(Database&)> run);
    void RunBatch(const std::vector<PendingWrite*>& batch);

    std::mutex m_dbMutex;
    Database m_db;

    std::mutex m_queueMutex;
    std::condition_variable m_committed;
    std::vector<PendingWrite*> m_queue;
    bool m_committing = false;
};

}  // namespace server
