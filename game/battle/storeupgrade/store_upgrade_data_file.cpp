/*
 * Splits each row of the upgrade table into one record per store type, so that m_rows[type][level]
 * is the enemy of that type at that level. Get pulls rows in on demand through gotoRow, and
 * readRow appends them, so a record's index equals its level only while rows arrive in order from
 * the first.
 */
#include "game/battle/storeupgrade/store_upgrade_data_file.h"

#include "engine/platform/resources.h"

namespace game {

StoreUpgadeDataFile::StoreUpgadeDataFile()
    : StoreUpgadeDataFile([](const std::string& path) { return engine::Resources::Load(path); }) {}

StoreUpgadeDataFile::StoreUpgadeDataFile(Loader loader) : DataFile("Data/HouseUpgrade", std::move(loader)) {}

void StoreUpgadeDataFile::prepare() {
    // readRow only appends, so records left from an earlier opening would shift the level of each
    // row read after them.
    for (auto& rows : m_rows) {
        rows.clear();
    }
    DataFile::prepare();
}

void StoreUpgadeDataFile::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // the level itself
    const int64_t price = reader.getLong();
    const int32_t soulStone = reader.getInt();
    for (int32_t type = 0; type < NumberOfStores; ++type) {
        auto row = std::make_shared<StoreUpgradeDataRow>();
        row->Type = type;
        row->Price = framework::SecValueInt64(price);
        row->SoulStone = framework::SecValueInt32(soulStone);
        row->EnemyATT = framework::SecValueInt32(reader.getInt());
        row->EnemyHP = framework::SecValueInt64(reader.getLong());
        m_rows[static_cast<size_t>(type)].push_back(std::move(row));
    }
}

std::shared_ptr<const StoreUpgradeDataRow> StoreUpgadeDataFile::Get(int32_t type, int32_t level) {
    if (type < 0 || type >= NumberOfStores || level < 0 || level >= Length()) {
        return nullptr;
    }
    const auto& rows = m_rows[static_cast<size_t>(type)];
    if (static_cast<size_t>(level) >= rows.size()) {
        gotoRow(level);
    }
    // The size is tested again after reading, so a row that did not arrive gives null instead of
    // an index past the end.
    return static_cast<size_t>(level) < rows.size() ? rows[static_cast<size_t>(level)] : nullptr;
}

}  // namespace game
