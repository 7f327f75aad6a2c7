#include "server/storage/storage.h"

#include "server/storage/migrations.h"

namespace server {

Storage::Storage(const std::string& path) : m_db(path) {
    Migrate(m_db);
}

}  // namespace server
