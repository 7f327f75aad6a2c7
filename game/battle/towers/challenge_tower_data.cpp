#include "game/battle/towers/challenge_tower_data.h"

#include "game/battle/towers/tower_table_rows.h"

namespace game {

namespace {
constexpr int32_t kRuneWeightAtMin = 1000;
constexpr int32_t kRuneWeightAtMax = 500;
constexpr int32_t kPercent = 100;
}  // namespace

ChallengeTowerDataRow::ChallengeTowerDataRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip,
                                             int32_t enemies, int32_t clearReward, int32_t battleReward,
                                             int32_t runeMin, int32_t runeMax)
    : ATTLevel(att),
      HPLevel(hp),
      ATTManip(attManip, kPercent),
      HPManip(hpManip, kPercent),
      NumberOfEnemies(enemies),
      ClearReward(ZrResourceTypes::Gem, static_cast<int64_t>(clearReward)),
      BatleReward(ZrResourceTypes::SoulStone, static_cast<int64_t>(battleReward)),
      RuneRewardRange(runeMin, runeMax, kRuneWeightAtMin, kRuneWeightAtMax) {}

ChallengeTowerData::ChallengeTowerData() : DataFile(kName) {}

ChallengeTowerData::ChallengeTowerData(Loader loader) : DataFile(kName, std::move(loader)) {}

void ChallengeTowerData::prepare() {
    m_datas.clear();
    DataFile::prepare();
}

void ChallengeTowerData::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // the floor itself
    const int32_t att = reader.getInt();
    const int32_t hp = reader.getInt();
    const int32_t attManip = reader.getInt();
    const int32_t hpManip = reader.getInt();
    const int32_t enemies = reader.getInt();
    const int32_t clearReward = reader.getInt();
    const int32_t battleReward = reader.getInt();
    const int32_t runeMin = reader.getInt();
    const int32_t runeMax = reader.getInt();
    m_datas.push_back(std::make_unique<ChallengeTowerDataRow>(att, hp, attManip, hpManip, enemies,
                                                              clearReward, battleReward, runeMin, runeMax));
}

ChallengeTowerDataRow* ChallengeTowerData::Get(int32_t idx) {
    return tower_tables::RowAt(*this, m_datas, idx);
}

}  // namespace game
