#include "game/battle/towers/hard_tower_data.h"

#include "game/battle/towers/tower_table_rows.h"

namespace game {

namespace {
constexpr int32_t kPercent = 100;
constexpr int32_t kBookDice = 10000;
}  // namespace

HardTowerDataRow::HardTowerDataRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip,
                                   int32_t enemies, int32_t clearReward, int32_t skillRatio,
                                   int32_t skillAmountMin, int32_t skillAmountMax, int32_t blackMin,
                                   int32_t blackMax)
    : ATTLevel(att),
      HPLevel(hp),
      ATTManip(attManip, kPercent),
      HPManip(hpManip, kPercent),
      NumberOfEnemies(enemies),
      ClearReward(ZrResourceTypes::Gem, static_cast<int64_t>(clearReward)),
      SkillBookRatio(static_cast<float>(skillRatio) / 100.0f, kBookDice),
      SkillBookRange(skillAmountMin, skillAmountMax),
      BlackGoldRange(blackMin, blackMax) {}

ZrResource HardTowerDataRow::MakeBlackGold() const {
    return ZrResource(ZrResourceTypes::BlackGold, static_cast<int64_t>(BlackGoldRange.RandomChoice()));
}

HardTowerData::HardTowerData() : DataFile(kName) {}

HardTowerData::HardTowerData(Loader loader) : DataFile(kName, std::move(loader)) {}

void HardTowerData::prepare() {
    m_datas.clear();
    DataFile::prepare();
}

void HardTowerData::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // the floor itself
    int32_t c[11];
    for (int32_t& column : c) {
        column = reader.getInt();
    }
    m_datas.push_back(std::make_unique<HardTowerDataRow>(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8],
                                                         c[9], c[10]));
}

HardTowerDataRow* HardTowerData::Get(int32_t idx) {
    return tower_tables::RowAt(*this, m_datas, idx);
}

}  // namespace game
