#pragma once
// The server's database, shared by its worker threads: one connection, one user at a time.

#include <mutex>
#include <string>
#include <utility>

#include "server/storage/database.h"

namespace server {

class Storage {
public:
    // Opens the database and brings its schema up to date. Throws DatabaseError.
    explicit Storage(const std::string& path);

    // Runs work(Database&) while no other thread uses the database, and gives its result.
    template <typename Work>
    decltype(auto) Use(Work&& work) {
        std::lock_guard lock(m_mutex);
        return std::forward<Work>(work)(m_db);
    }

private:
    std::mutex m_mutex;
    Database m_db;
};

}  // namespace server
