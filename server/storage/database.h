#pragma once
// A thin owner of one SQLite connection and its statements. Values only ever enter SQL as bound
// parameters; the SQL texts themselves are constants of the program. Failures throw
// DatabaseError.

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace server {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;

    // Parameters count from 1, as in the SQL text's ?1, ?2, ...
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::string_view bytes);
    Statement& BindNull(int index);

    // Advances to the next row: true while a row is there, false once the statement is done.
    bool Step();
    // Runs to completion, for statements that give no rows.
    void Run();
    // Clears the bindings and rewinds, so the statement can run again.
    void Reset();

    bool IsNull(int column) const;
    int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

class Database {
public:
    // Opens (creating when missing) the database file; ":memory:" gives a private in-memory one.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs constant SQL without parameters (schema changes, pragmas).
    void Execute(const char* sql);
    Statement Prepare(std::string_view sql);
    // A prepared statement kept for reuse: rewound on the way in and again when the returned
    // handle goes, so no half-read statement keeps a transaction open.
    class Reused {
    public:
        explicit Reused(Statement& statement) : m_statement(statement) {}
        ~Reused() { m_statement.Reset(); }
        Reused(const Reused&) = delete;
        Reused& operator=(const Reused&) = delete;
        Statement* operator->() { return &m_statement; }
        Statement& operator*() { return m_statement; }

    private:
        Statement& m_statement;
    };
    Reused Cached(const std::string& sql);

    int64_t LastInsertId() const;
    int Changes() const;

    // Leaves the write-ahead log's checkpoints to another connection: commits no longer copy the
    // log into the database themselves; after each commit, afterCommit gets the log's pages.
    void LeaveCheckpointsToOthers(std::function<void(int)> afterCommit);
    // The write-ahead log's length and what of it is still to copy, in pages.
    struct LogPages {
        int length = 0;
        int uncopied = 0;
    };
    // Copies what the write-ahead log holds into the database, waiting for no reader or writer
    // (what they still use stays for the next time). Gives nothing when another connection's
    // checkpoint was under way.
    std::optional<LogPages> CheckpointWithoutWaiting();
    // Syncs the database file (not its log) to the disk. A checkpoint that leaves part of the log
    // to copy leaves what it copied unsynced; this keeps that from the next one's sync. With
    // parts > 1 the file's pages go to the disk one part of its length after the other, each
    // waited for, before the sync: other files' syncs (the commits') then wait behind one part
    // at most rather than behind all of it.
    void SyncDatabaseFile(int parts = 1);

private:
    static int AfterCommit(void* self, sqlite3*, const char*, int pages);
    sqlite3_file* DatabaseFile();
    void WriteOutInParts(int parts);

    sqlite3* m_db = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_cache;
    std::function<void(int)> m_afterCommit;
};

// BEGIN IMMEDIATE on construction; rolled back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& m_db;
    bool m_done = false;
};

}  // namespace server
