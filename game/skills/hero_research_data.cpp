/*
 * Turns the research table into rows of six cells, five for the hero tiers and one for the
 * captain. Get reads further rows on demand through ReadUpTo, and the base class calls back into
 * readRow, which appends one row at a time. A row's position in m_datas is therefore its level.
 */
#include "game/skills/hero_research_data.h"

#include "engine/platform/resources.h"
#include "game/units/hero_types.h"

namespace game {

namespace {
// A table value of 5000 stands for 5000 / 100000 = 0.05.
constexpr int32_t kEffectDenominator = 100000;
}  // namespace

HeroResearchDataRow::HeroResearchDataRow(int32_t att, int32_t hp, int32_t time, int32_t price)
    : ATTIncrease(att, kEffectDenominator, false, true),
      HPIncrease(hp, kEffectDenominator, false, true),
      ResearchTime(time),
      ResearchPrice(ZrResourceTypes::FameCoin, price) {}

HeroResearchDataFile::HeroResearchDataFile()
    : HeroResearchDataFile([](const std::string& path) { return engine::Resources::Load(path); }) {}

HeroResearchDataFile::HeroResearchDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {}

void HeroResearchDataFile::readRow(framework::RowReader& reader, bool /*isTrueRead*/) {
    // The first column is read only to step past it; the cells follow.
    reader.getInt();
    std::array<std::unique_ptr<HeroResearchDataRow>, NumberOfCells> cells;
    for (auto& cell : cells) {
        const int32_t att = reader.getInt();
        const int32_t hp = reader.getInt();
        const int32_t time = reader.getInt();
        const int32_t price = reader.getInt();
        // Each cell has its own allocation, so pointers given out by Get stay valid when m_datas
        // grows.
        cell = std::make_unique<HeroResearchDataRow>(att, hp, time, price);
    }
    m_datas.push_back(std::move(cells));
}

void HeroResearchDataFile::ReadUpTo(int32_t level) {
    if (level >= static_cast<int32_t>(m_datas.size())) {
        gotoRow(level);
    }
}

const HeroResearchDataRow* HeroResearchDataFile::Get(int32_t level, int32_t tier) {
    if (level < 0) {
        return nullptr;
    }
    ReadUpTo(level);
    const int32_t cell = tier == CaptainTypeValue ? CaptainCell : tier;
    // The size is tested after reading, since a level beyond the table is still not there.
    if (level >= static_cast<int32_t>(m_datas.size()) || cell < 0 || cell >= NumberOfCells) {
        return nullptr;
    }
    return m_datas[static_cast<size_t>(level)][static_cast<size_t>(cell)].get();
}

}  // namespace game
