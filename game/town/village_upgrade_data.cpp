/*
 * Serves two village tables that are read on demand and kept in memory. A getter checks the level
 * against Length, calls gotoRow when that row is not held yet, and answers from the lists readRow
 * has filled. A row's position in those lists is its level, so prepare must empty them before a
 * fresh read.
 */
#include "game/town/village_upgrade_data.h"

#include "engine/platform/resources.h"

namespace game {
namespace {

framework::DataFile::Loader EngineResources() {
    return [](const std::string& path) { return engine::Resources::Load(path); };
}

int32_t At(const std::vector<framework::SecValueInt32>& list, int32_t level) {
    return level >= 0 && static_cast<size_t>(level) < list.size() ? list[static_cast<size_t>(level)].Value()
                                                                  : 0;
}

}  // namespace

VillageUpgradeData::VillageUpgradeData() : VillageUpgradeData(EngineResources()) {}

VillageUpgradeData::VillageUpgradeData(Loader loader) : DataFile(FileName, std::move(loader)) {}

void VillageUpgradeData::prepare() {
    m_rows.clear();
    DataFile::prepare();
}

void VillageUpgradeData::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // level
    const int32_t need = reader.getInt();
    // The bonuses count whole percents: the thousandths are divided down first.
    const int32_t att = reader.getInt() / 1000;
    // A value of 2999 becomes 2, then 2 over 100: the remainder is lost before the ratio is made.
    const int32_t hp = reader.getInt() / 1000;
    const int64_t price = reader.getLong();
    m_rows.push_back(VillageUpgradeDataRow{framework::SecValueInt32(need), framework::SecValueRatio(att, 100),
                                           framework::SecValueRatio(hp, 100),
                                           framework::SecValueAccurateRatio(price, 100)});
}

// The pointer leads into m_rows. A later call that reads more rows may move them, so it should not
// be kept.
const VillageUpgradeDataRow* VillageUpgradeData::Get(int32_t level) {
    if (level < 0 || level >= Length()) {
        return nullptr;
    }
    if (static_cast<size_t>(level) >= m_rows.size()) {
        gotoRow(level);
    }
    return static_cast<size_t>(level) < m_rows.size() ? &m_rows[static_cast<size_t>(level)] : nullptr;
}

VillageUpgradeExpData::VillageUpgradeExpData() : VillageUpgradeExpData(EngineResources()) {}

VillageUpgradeExpData::VillageUpgradeExpData(Loader loader) : DataFile(FileName, std::move(loader)) {}

void VillageUpgradeExpData::prepare() {
    Runes.clear();
    for (auto& list : Equips) {
        list.clear();
    }
    for (auto& list : Pets) {
        list.clear();
    }
    DataFile::prepare();
}

// The columns are level, rune, five equipment tiers and five pet tiers, and must be read in that
// order. One value goes to each list, which keeps all the lists equally long.
void VillageUpgradeExpData::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // level
    Runes.emplace_back(reader.getInt());
    for (auto& list : Equips) {
        list.emplace_back(reader.getInt());
    }
    for (auto& list : Pets) {
        list.emplace_back(reader.getInt());
    }
}

bool VillageUpgradeExpData::Reach(int32_t level) {
    if (level < 0 || level >= Length()) {
        return false;
    }
    // Runes stands for the equipment and pet lists too, since a row extends all of them.
    if (static_cast<size_t>(level) >= Runes.size()) {
        gotoRow(level);
    }
    return static_cast<size_t>(level) < Runes.size();
}

int32_t VillageUpgradeExpData::Rune(int32_t level) {
    return Reach(level) ? At(Runes, level) : 0;
}

int32_t VillageUpgradeExpData::Equip(int32_t tier, int32_t level) {
    // The tier is tested before it indexes the array and before any row is read.
    if (tier < 0 || tier >= NumberOfTiers || !Reach(level)) {
        return 0;
    }
    return At(Equips[static_cast<size_t>(tier)], level);
}

int32_t VillageUpgradeExpData::Pet(int32_t tier, int32_t level) {
    if (tier < 0 || tier >= NumberOfTiers || !Reach(level)) {
        return 0;
    }
    return At(Pets[static_cast<size_t>(tier)], level);
}

}  // namespace game
