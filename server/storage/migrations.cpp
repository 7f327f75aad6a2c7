/*
 * Brings a database's schema up to the one this program expects. The ordered list of steps is
 * compared with the highest version recorded in the database, and the later steps run in turn,
 * each in its own transaction together with the row that records it. An interrupted upgrade
 * therefore resumes at the first step not recorded, and a database from a newer program is
 * refused.
 */
#include "server/storage/migrations.h"

#include <string>

namespace server {

// The list is built on the first call and shared by reference afterwards. Versions must rise along
// it, because Migrate takes the last entry as the newest. A schema change belongs in a new step at
// the end: editing a step that a database has already recorded changes nothing there.
const std::vector<Migration>& SchemaMigrations() {
    // Later steps build on earlier ones: 9 alters a table from 7, and 10 fills its new table from
    // one made in 2, where OR IGNORE folds repeated pairs of code and uuid into one row. Columns
    // added as NOT NULL carry a default, which SQLite demands so that existing rows have a value;
    // those added without it, such as owner_account, are NULL in older rows.
    static const std::vector<Migration> steps = {
        {1,
         "CREATE TABLE devices ("
         " uuid TEXT PRIMARY KEY NOT NULL,"
         " push_token TEXT NOT NULL,"
         " country TEXT NOT NULL,"
         " app TEXT NOT NULL,"
         " package TEXT NOT NULL,"
         " app_version TEXT NOT NULL,"
         " created_at INTEGER NOT NULL,"
         " updated_at INTEGER NOT NULL)"},
        {2,
         "CREATE TABLE players ("
         " uuid TEXT PRIMARY KEY NOT NULL,"
         " token TEXT NOT NULL,"
         " action_count INTEGER NOT NULL,"
         " nick TEXT,"
         " created_at INTEGER NOT NULL,"
         " updated_at INTEGER NOT NULL);"
         "CREATE TABLE action_tokens ("
         " zrtoken TEXT PRIMARY KEY NOT NULL,"
         " uuid TEXT NOT NULL,"
         " confirmed INTEGER NOT NULL,"
         " created_at INTEGER NOT NULL);"
         "CREATE TABLE cloud_saves ("
         " access_id TEXT PRIMARY KEY NOT NULL,"
         " owner_uuid TEXT NOT NULL,"
         " bytes TEXT NOT NULL,"
         " playtime INTEGER NOT NULL,"
         " saved_at INTEGER NOT NULL);"
         "CREATE TABLE coupons ("
         " code TEXT PRIMARY KEY NOT NULL,"
         " reward TEXT NOT NULL,"
         " created_at INTEGER NOT NULL);"
         "CREATE TABLE coupon_redemptions ("
         " code TEXT NOT NULL,"
         " uuid TEXT NOT NULL,"
         " redeemed_at INTEGER NOT NULL,"
         " PRIMARY KEY (code, uuid));"
         "CREATE TABLE auto_rewards ("
         " id INTEGER PRIMARY KEY AUTOINCREMENT,"
         " uuid TEXT NOT NULL,"
         " code TEXT NOT NULL,"
         " created_at INTEGER NOT NULL);"
         "CREATE INDEX auto_rewards_by_player ON auto_rewards (uuid)"},
        {3,
         "CREATE TABLE feedback ("
         " id INTEGER PRIMARY KEY AUTOINCREMENT,"
         " received_at INTEGER NOT NULL,"
         " message TEXT NOT NULL,"
         " page BLOB NOT NULL);"
         "CREATE TABLE webhook_posts ("
         " id INTEGER PRIMARY KEY AUTOINCREMENT,"
         " received_at INTEGER NOT NULL,"
         " channel TEXT NOT NULL,"
         " body TEXT NOT NULL)"},
        {4,
         "CREATE TABLE game_accounts ("
         " account_id TEXT PRIMARY KEY NOT NULL,"
         " secret_hash TEXT NOT NULL,"
         " created_at INTEGER NOT NULL);"
         "ALTER TABLE cloud_saves ADD COLUMN owner_account TEXT;"
         "CREATE INDEX cloud_saves_by_account ON cloud_saves (owner_account)"},
        {5,
         "CREATE TABLE server_state ("
         " name TEXT PRIMARY KEY NOT NULL,"
         " value TEXT NOT NULL);"
         "CREATE TABLE notices ("
         " msg_id INTEGER PRIMARY KEY AUTOINCREMENT,"
         " text TEXT NOT NULL,"
         " created_at INTEGER NOT NULL);"
         "ALTER TABLE players ADD COLUMN blocked INTEGER NOT NULL DEFAULT 0;"
         "ALTER TABLE players ADD COLUMN abnormal INTEGER NOT NULL DEFAULT 0"},
        {6,
         "CREATE TABLE ranking_scores ("
         " board TEXT NOT NULL,"
         " locale TEXT NOT NULL,"
         " uuid TEXT NOT NULL,"
         " score INTEGER NOT NULL,"
         " updated_at INTEGER NOT NULL,"
         " PRIMARY KEY (board, locale, uuid));"
         "CREATE INDEX ranking_scores_by_score ON ranking_scores (board, locale, score DESC, updated_at);"
         "CREATE TABLE ranking_summaries ("
         " uuid TEXT PRIMARY KEY NOT NULL,"
         " info TEXT NOT NULL,"
         " updated_at INTEGER NOT NULL)"},
        {7,
         "CREATE TABLE raid_entries ("
         " raid_id INTEGER NOT NULL,"
         " uuid TEXT NOT NULL,"
         " raid_token TEXT NOT NULL,"
         " score INTEGER NOT NULL DEFAULT 0,"
         " try_count INTEGER NOT NULL DEFAULT 0,"
         " claimed INTEGER NOT NULL DEFAULT 0,"
         " updated_at INTEGER NOT NULL,"
         " PRIMARY KEY (raid_id, uuid));"
         "CREATE INDEX raid_entries_by_score ON raid_entries (raid_id, score DESC, updated_at);"
         "CREATE INDEX raid_entries_by_player ON raid_entries (uuid, raid_id);"
         "CREATE TABLE raid_posts ("
         " uuid TEXT NOT NULL,"
         " action_count INTEGER NOT NULL,"
         " post_token TEXT NOT NULL,"
         " answer TEXT NOT NULL,"
         " created_at INTEGER NOT NULL,"
         " PRIMARY KEY (uuid, action_count, post_token))"},
        {8,
         "CREATE TABLE offerwall_credits ("
         " id INTEGER PRIMARY KEY AUTOINCREMENT,"
         " uuid TEXT NOT NULL,"
         " gems INTEGER NOT NULL,"
         " created_at INTEGER NOT NULL);"
         "CREATE INDEX offerwall_credits_by_player ON offerwall_credits (uuid)"},
        {9, "ALTER TABLE raid_posts ADD COLUMN counted INTEGER NOT NULL DEFAULT 0"},
        {10,
         "ALTER TABLE players ADD COLUMN locale TEXT;"
         "CREATE TABLE auto_reward_codes ("
         " code TEXT NOT NULL,"
         " uuid TEXT NOT NULL,"
         " PRIMARY KEY (code, uuid));"
         "INSERT OR IGNORE INTO auto_reward_codes (code, uuid) SELECT code, uuid FROM auto_rewards"},
    };
    return steps;
}

int SchemaVersion(Database& db) {
    // Created on demand, so a new database can be queried like any other.
    db.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    Statement query = db.Prepare("SELECT COALESCE(MAX(version), 0) FROM schema_version");
    // The result needs no check: an aggregate without GROUP BY gives one row even for an empty
    // table, and COALESCE turns its NULL into 0.
    query.Step();
    return static_cast<int>(query.Integer(0));
}

// With the database at 8 and steps up to 10, steps 1 to 8 are skipped, then 9 and 10 run. Should
// 10 throw, 9 stays committed and the next call begins at 10.
void Migrate(Database& db, const std::vector<Migration>& steps) {
    int current = SchemaVersion(db);
    int known = steps.empty() ? 0 : steps.back().version;
    // Checked before any step runs, so a newer database keeps its tables as they are. An empty
    // list counts as version 0 and accepts only a database with no recorded version.
    if (current > known) {
        throw DatabaseError("the database is at schema version " + std::to_string(current) +
                            ", newer than this program's " + std::to_string(known));
    }
    for (const Migration& step : steps) {
        if (step.version <= current) {
            continue;
        }
        Transaction transaction(db);
        // One step may hold several statements separated by semicolons; the first to fail throws,
        // and the transaction's destructor undoes those before it. A step must not contain BEGIN
        // or COMMIT, as it already runs inside a transaction.
        db.Execute(step.sql);
        // Recorded in the same transaction as the change, so neither can persist without the
        // other. Each step adds a row rather than updating one, which is why the version is read
        // as a maximum.
        db.Prepare("INSERT INTO schema_version (version) VALUES (?1)").Bind(1, int64_t{step.version}).Run();
        transaction.Commit();
        current = step.version;
    }
}

}  // namespace server
