#include "server/storage/database.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <utility>

namespace server {
namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw DatabaseError(std::string(what) + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

// How SQLite's unix file layer begins its open file: the descriptor follows the methods, the layer
// and the file's lock record. Read only where it names the database file itself.
struct UnixFileStart {
    const sqlite3_io_methods* methods;
    sqlite3_vfs* layer;
    void* lockRecord;
    // Only this field is read; the three before it exist to give it the right offset.
    int descriptor;
};

// The descriptor the connection's file layer holds for the database file, or -1 when that layer
// keeps its files otherwise. It stays the layer's: closing any descriptor of the file would drop
// the process's locks on it.
int DescriptorOf(sqlite3* db, sqlite3_file* file) {
    sqlite3_vfs* layer = nullptr;
    // A layer whose file object is smaller than the struct is refused, since reading the
    // descriptor would run past its end.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &layer) != SQLITE_OK || layer == nullptr ||
        layer->szOsFile < static_cast<int>(sizeof(UnixFileStart))) {
        return -1;
    }
    const int descriptor = reinterpret_cast<const UnixFileStart*>(file)->descriptor;
    struct stat named {};
    struct stat held {};
    const char* path = sqlite3_db_filename(db, "main");
    // Equal device and inode numbers show that the number read is a descriptor of the database
    // file, not some other value at that offset.
    if (path == nullptr || ::stat(path, &named) != 0 || ::fstat(descriptor, &held) != 0 ||
        named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
        return -1;
    }
    return descriptor;
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : m_db(db) {
    // On failure the handle stays null, so throwing from the constructor leaves nothing to
    // finalize.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr) !=
        SQLITE_OK) {
        Fail(db, "cannot prepare a statement");
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

Statement::Statement(Statement&& other) noexcept : m_db(other.m_db), m_statement(other.m_statement) {
    other.m_statement = nullptr;
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) {
        Fail(m_db, "cannot bind a number");
    }
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go before
    // the statement runs.
    if (sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        Fail(m_db, "cannot bind a text");
    }
    return *this;
}

Statement& Statement::BindBlob(int index, std::string_view bytes) {
    if (sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(m_db, "cannot bind bytes");
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(m_statement, index) != SQLITE_OK) {
        Fail(m_db, "cannot bind null");
    }
    return *this;
}

// After false, another call without Reset would start the statement over. Any code but a row or
// done, a busy database included, throws.
bool Statement::Step() {
    int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    Fail(m_db, "statement failed");
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    // The result is ignored because it only repeats the last step's error, which Step has already
    // thrown. Rewinding keeps the bindings, hence the second call.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string Statement::Text(int column) const {
    // The text is fetched before its size, so the size counts the UTF-8 form. NULL gives an empty
    // string; IsNull tells the two apart.
    const unsigned char* text = sqlite3_column_text(m_statement, column);
    int size = sqlite3_column_bytes(m_statement, column);
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size))
                           : std::string();
}

Database::Database(const std::string& path) {
    // The program serialises access to its one connection itself.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        // Even a failed open usually yields a handle. Its message is copied before closing, which
        // would free it.
        std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError("cannot open the database " + path + ": " + message);
    }
    sqlite3_busy_timeout(m_db, 5000);
    Execute("PRAGMA foreign_keys = ON");
    Execute("PRAGMA journal_mode = WAL");
    // Every commit reaches the disk before it returns, so an acknowledged write survives a power
    // loss too; the storage batches commits to keep that cheap.
    Execute("PRAGMA synchronous = FULL");
}

Database::~Database() {
    // The statements must be finalized first: sqlite3_close refuses while any remain, and members
    // are destroyed only after this body.
    m_cache.clear();
    sqlite3_close(m_db);
}

void Database::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message != nullptr ? message : sqlite3_errmsg(m_db);
        sqlite3_free(message);
        throw DatabaseError("statement failed: " + text);
    }
}

Statement Database::Prepare(std::string_view sql) {
    return Statement(m_db, sql);
}

// Callers with the same SQL text share one statement, so a second handle taken while the first
// lives would rewind it and clear its bindings.
Database::Reused Database::Cached(const std::string& sql) {
    auto it = m_cache.find(sql);
    if (it == m_cache.end()) {
        it = m_cache.emplace(sql, std::make_unique<Statement>(m_db, sql)).first;
    }
    it->second->Reset();
    return Reused(*it->second);
}

int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(m_db);
}

int Database::Changes() const {
    return sqlite3_changes(m_db);
}

void Database::LeaveCheckpointsToOthers(std::function<void(int)> afterCommit) {
    m_afterCommit = std::move(afterCommit);
    // The hook replaces the automatic checkpoint.
    sqlite3_wal_hook(m_db, &Database::AfterCommit, this);
}

int Database::AfterCommit(void* self, sqlite3*, const char*, int pages) {
    // Called on the committing thread, so the callback's time adds to that commit's.
    static_cast<Database*>(self)->m_afterCommit(pages);
    return SQLITE_OK;
}

std::optional<Database::LogPages> Database::CheckpointWithoutWaiting() {
    int logPages = 0;
    int copiedPages = 0;
    const int code =
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages);
    if (code == SQLITE_BUSY) {
        return std::nullopt;
    }
    if (code != SQLITE_OK) {
        Fail(m_db, "checkpoint failed");
    }
    // With 100 pages in the log and 60 copied, this gives length 100 and uncopied 40.
    return LogPages{logPages, logPages - copiedPages};
}

sqlite3_file* Database::DatabaseFile() {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        Fail(m_db, "cannot reach the database file");
    }
    return file;
}

void Database::SyncDatabaseFile(int parts) {
    if (parts > 1) {
        WriteOutInParts(parts);
    }
    sqlite3_file* file = DatabaseFile();
    // Still needed after writing in parts: sync_file_range flushes neither the file's metadata nor
    // the disk's own cache.
    if (file->pMethods->xSync(file, SQLITE_SYNC_NORMAL) != SQLITE_OK) {
        throw DatabaseError("cannot sync the database file");
    }
}

void Database::WriteOutInParts(int parts) {
    const int descriptor = DescriptorOf(m_db, DatabaseFile());
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        return;  // the sync writes it all at once
    }
    // Rounded up so that the parts cover the whole length: 10 bytes in 4 parts gives 3, at offsets
    // 0, 3, 6 and 9. An empty file gives 0, but then the loop never runs.
    const off_t part = (status.st_size + parts - 1) / parts;
    constexpr unsigned kWriteAndWait =
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    for (off_t offset = 0; offset < status.st_size; offset += part) {
        if (::sync_file_range(descriptor, offset, part, kWriteAndWait) != 0) {
            return;
        }
    }
}

Transaction::Transaction(Database& db) : m_db(db) {
    // Taking the write lock at the start puts the wait for another writer here, under the busy
    // timeout, rather than midway when a read turns into a write.
    m_db.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!m_done) {
        try {
            m_db.Execute("ROLLBACK");
        } catch (const DatabaseError&) {
            // Nothing more can be done: the connection already gave the transaction up.
        }
    }
}

void Transaction::Commit() {
    m_db.Execute("COMMIT");
    // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back.
    m_done = true;
}

}  // namespace server
