/*
 * Exercises the storage layer from the bottom up: bound values and transactions on a Database,
 * then migrations, then Storage under concurrent writers. The first tests mostly use in-memory
 * databases; those that reopen the database or measure its files use a temporary folder. Work
 * reaches Storage as callbacks given to Write and Use, and the threaded tests join their threads
 * before comparing totals. The last two tests watch the write-ahead log being copied into the
 * database file and starting over.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/database.h"
#include "server/storage/migrations.h"
#include "server/storage/storage.h"
#include "tests/support/temp_folder.h"

namespace {

using server::Database;
using server::DatabaseError;

TEST(Database, BoundTextIsStoredAsItIsNeverAsSql) {
    Database db(":memory:");
    db.Execute("CREATE TABLE t (name TEXT NOT NULL)");
    // Pasted into the statement, this text would close the string and drop the table; bound, it is
    // only a name.
    const std::string hostile = "x'); DROP TABLE t; --";
    db.Prepare("INSERT INTO t (name) VALUES (?1)").Bind(1, hostile).Run();
    {
        // An aggregate without GROUP BY returns one row even when nothing matches, so the count,
        // not Step, tells whether the row is there.
        auto query = db.Cached("SELECT name, COUNT(*) FROM t WHERE name = ?1");
        query->Bind(1, hostile);
        ASSERT_TRUE(query->Step());
        EXPECT_EQ(query->Text(0), hostile);
        EXPECT_EQ(query->Integer(1), 1);
    }
    // SQL that does not compile is refused by Prepare itself, before any Step.
    EXPECT_THROW(db.Prepare("SELECT nonsense FROM nowhere"), DatabaseError);
}

TEST(Database, TransactionRollsBackUnlessCommitted) {
    Database db(":memory:");
    db.Execute("CREATE TABLE t (n INTEGER)");
    {
        // Left without Commit, so the end of the block undoes the insert.
        server::Transaction transaction(db);
        db.Prepare("INSERT INTO t (n) VALUES (?1)").Bind(1, int64_t{1}).Run();
    }
    {
        server::Transaction transaction(db);
        db.Prepare("INSERT INTO t (n) VALUES (?1)").Bind(1, int64_t{2}).Run();
        transaction.Commit();
    }
    // Joins all the rows into one text: "2" if the first insert was undone, both numbers if it was
    // not.
    server::Statement all = db.Prepare("SELECT group_concat(n) FROM t");
    ASSERT_TRUE(all.Step());
    EXPECT_EQ(all.Text(0), "2");
}

TEST(Migrations, RunOnceEachInOrderAndRefuseANewerDatabase) {
    testing_support::TempFolder folder;
    const std::vector<server::Migration> steps = {
        {1, "CREATE TABLE a (x INTEGER)"},
        {2, "ALTER TABLE a ADD COLUMN y TEXT"},
    };
    {
        Database db(folder.File("db"));
        server::Migrate(db, {steps[0]});
        EXPECT_EQ(server::SchemaVersion(db), 1);
    }
    {
        // A new connection to the same file, so the version must have been stored in it. Only step
        // 2 may run now: repeating step 1 would fail, as table a already exists.
        Database db(folder.File("db"));
        server::Migrate(db, steps);
        server::Migrate(db, steps);  // nothing left to do
        EXPECT_EQ(server::SchemaVersion(db), 2);
        db.Prepare("INSERT INTO a (x, y) VALUES (?1, ?2)").Bind(1, int64_t{1}).Bind(2, "b").Run();
        // The file is at version 2 and the list ends at 1, which stands for an older program
        // meeting a newer database.
        EXPECT_THROW(server::Migrate(db, {steps[0]}), DatabaseError);
    }
    Database fresh(":memory:");
    server::Migrate(fresh);
    EXPECT_EQ(server::SchemaVersion(fresh), server::SchemaMigrations().back().version);
}

TEST(Migrations, AFailingStepLeavesTheDatabaseAtTheStepBefore) {
    Database db(":memory:");
    // Step 2 creates the same table again and fails. Step 1 stays applied and recorded, so a step
    // and its version are kept before the next one starts.
    EXPECT_THROW(server::Migrate(db, {{1, "CREATE TABLE a (x INTEGER)"}, {2, "CREATE TABLE a (x INTEGER)"}}),
                 DatabaseError);
    EXPECT_EQ(server::SchemaVersion(db), 1);
}

}  // namespace

namespace {

using server::Database;

TEST(Storage, ConcurrentWritesAreAllStoredAndAFailingOneUndoesOnlyItself) {
    testing_support::TempFolder folder;
    server::Storage storage(folder.File("db"));
    constexpr int kThreads = 6;
    constexpr int kWrites = 50;
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied because the loop goes on changing t; everything else is
        // captured by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kWrites; ++i) {
                std::string id = "device-" + std::to_string(t) + "-" + std::to_string(i);
                try {
                    storage.Write([&](Database& db) {
                        db.Prepare("INSERT INTO devices VALUES (?1, '', '', '', '', '', 0, 0)")
                            .Bind(1, id)
                            .Run();
                        // Throws after the insert has run, so only undoing this one write can
                        // remove the row. It happens for i = 0, 10, 20, 30 and 40: 5 times a
                        // thread, 30 times in all.
                        if (i % 10 == 0) {
                            throw std::runtime_error("refused after its insert");
                        }
                    });
                } catch (const std::runtime_error&) {
                    ++refused;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 6 * 50 / 10 = 30 refused, which leaves 300 - 30 = 270 rows. A neighbour's write lost along
    // with a refused one would make the stored count too low.
    EXPECT_EQ(refused, kThreads * kWrites / 10);
    int64_t stored = storage.Use([](Database& db) {
        server::Statement count = db.Prepare("SELECT COUNT(*) FROM devices");
        count.Step();
        return count.Integer(0);
    });
    EXPECT_EQ(stored, kThreads * kWrites - refused);
}

// The commits leave the log's copying to the checkpointer: once the log passes its mark, the
// rows reach the database file itself while the storage is still open.
TEST(Storage, TheCheckpointerCopiesALongLogIntoTheDatabaseFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("db");
    server::Storage storage(path);
    const std::string page(8 * 1024, 'x');  // two pages of the database a row
    // Each row is a write of its own and takes about two pages, so as many rows as the mark has
    // pages carry the log well past it.
    constexpr int kRows = server::Storage::kCheckpointPages;
    for (int i = 0; i < kRows; ++i) {
        storage.Write([&](Database& db) {
            db.Prepare(
                  "INSERT INTO cloud_saves (access_id, owner_uuid, owner_account, bytes, playtime, saved_at)"
                  " VALUES (?1, 'test', 'test', ?2, 0, 0)")
                .Bind(1, "copy-" + std::to_string(i))
                .Bind(2, page)
                .Run();
        });
    }
    // The copying is not part of Write, so the test polls for it, for 30 seconds at most. The
    // steady clock keeps that limit independent of changes to the system time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (storage.Checkpoints() == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_GE(storage.Checkpoints(), 1);
    // Only half of the data is required, because the first checkpoint may have run while rows were
    // still being added.
    EXPECT_GE(std::filesystem::file_size(path), page.size() * kRows / 2);
    const int64_t stored = storage.Use([](Database& db) {
        server::Statement count = db.Prepare("SELECT COUNT(*) FROM cloud_saves");
        count.Step();
        return count.Integer(0);
    });
    EXPECT_EQ(stored, kRows);
}

// Writers that never pause leave the log no moment to be copied whole between two commits; the
// writer copies what is left once it is long, so the log starts over rather than only growing.
TEST(Storage, TheLogStartsOverWhileWritersNeverPause) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("db");
    server::Storage storage(path);
    const std::string page(16 * 1024, 'x');  // four pages of the database a row
    constexpr int kWriters = 8;
    constexpr int kStartsOver = 2;
    std::atomic<int> startsOver{0};
    std::atomic<bool> stop{false};
    // Samples the log's length every millisecond; a sample shorter than the one before means that
    // the log started over. It sets stop after the second such drop or after 60 seconds, so the
    // writers end in either case.
    std::thread watcher([&] {
        int last = 0;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (startsOver < kStartsOver && std::chrono::steady_clock::now() < giveUp) {
            const int length = storage.LogLength();
            if (length < last) {
                ++startsOver;
            }
            last = length;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        stop = true;
    });
    std::atomic<int> rows{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&] {
            while (!stop) {
                // The atomic increment gives each insert its own number, so access ids never
                // repeat between writers.
                const int row = rows++;
                storage.Write([&](Database& db) {
                    db.Cached(
                          "INSERT INTO cloud_saves (access_id, owner_uuid, owner_account, bytes, playtime,"
                          " saved_at) VALUES (?1, 'test', 'test', ?2, 0, 0)")
                        ->Bind(1, "copy-" + std::to_string(row))
                        .Bind(2, page)
                        .Run();
                });
            }
        });
    }
    // The watcher goes first because the writers run until it sets stop.
    watcher.join();
    for (std::thread& writer : writers) {
        writer.join();
    }
    // Exact equality holds because only the watcher counts and its loop ends at this number; a
    // smaller value means that it ran out of time.
    EXPECT_EQ(startsOver.load(), kStartsOver);
    // The log file keeps the length it reached; started over, it never reached much past the mark.
    constexpr uintmax_t kFrameBytes = 4096 + 24;
    // A frame in the log is a 4096-byte page with a 24-byte header, so the bound is three times
    // the restart mark in frames. The storage must still be open here, since SQLite normally
    // deletes the "-wal" file when the last connection closes.
    EXPECT_LT(std::filesystem::file_size(path + "-wal"), kFrameBytes * 3 * server::Storage::kRestartPages);
}

}  // namespace
