#pragma once
// The storage schema as a list of numbered steps. A database remembers the last step it took in
// the table schema_version; opening it runs the steps it has not taken yet, each in its own
// transaction. New tables and columns come as new steps at the end; a step once shipped never
// changes.

#include <vector>

#include "server/storage/database.h"

namespace server {

struct Migration {
    int version;
    const char* sql;
};

// Every step of the schema, in order.
const std::vector<Migration>& SchemaMigrations();

// The version a database is at (0 for a new one).
int SchemaVersion(Database& db);

// Brings the database up to the last of the steps. Throws DatabaseError when the database is
// newer than the steps this program knows.
void Migrate(Database& db, const std::vector<Migration>& steps = SchemaMigrations());

}  // namespace server
