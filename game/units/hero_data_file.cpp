/*
 * Reads the hero table whole and serves its rows by index or by type and tier. m_rows owns the
 * rows, while the other two lookups hold plain pointers to them, so all are filled together in
 * readRow and emptied together in ReadAll.
 */
#include "game/units/hero_data_file.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace game {

HeroDataFile::HeroDataFile()
    : DataFile(FileName, [](const std::string& path) { return engine::Resources::Load(path); }) {}

HeroDataFile::HeroDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {}

void HeroDataFile::readRow(framework::RowReader& reader, bool) {
    std::unique_ptr<HeroDataRow> row = HeroDataRow::Read(reader);
    if (!IsHeroType(row->Type)) {
        engine::Log::Error("Hero row {} has no such hero type {}; it is left out", row->Index, row->Type);
        return;
    }
    std::vector<const HeroDataRow*>& ofType = m_datas[static_cast<size_t>(row->Type)];
    // The tier is the row's place among the rows of its type: the third one read gets tier 2.
    // Reordering the table therefore changes tiers.
    row->Tier = static_cast<int32_t>(ofType.size());
    ofType.push_back(row.get());
    m_needDecoPoints.push_back(framework::SecValueInt32(row->OpenDecoScore.Value()));
    // A row enters the index order when its Index is the next free place. After 0 and 1, a row
    // with Index 3 is left out here but can still be found by type and tier.
    if (row->Index == static_cast<int32_t>(m_datasIndexOrder.size())) {
        m_datasIndexOrder.push_back(row.get());
    }
    // Ownership moves last, since the lines above still use row.
    m_rows.push_back(std::move(row));
}

void HeroDataFile::ReadAll() {
    // Clearing first keeps a second read from doubling the tiers. It also destroys the old rows,
    // so pointers from earlier Get calls must no longer be used.
    m_rows.clear();
    m_needDecoPoints.clear();
    m_datasIndexOrder.clear();
    for (auto& ofType : m_datas) {
        ofType.clear();
    }
    prepare();
    gotoRow(Length() - 1);
}

const HeroDataRow* HeroDataFile::Get(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_datasIndexOrder.size())) {
        return nullptr;
    }
    return m_datasIndexOrder[static_cast<size_t>(index)];
}

const HeroDataRow* HeroDataFile::Get(int32_t type, int32_t tier) const {
    if (!IsHeroType(type)) {
        return nullptr;
    }
    const std::vector<const HeroDataRow*>& ofType = m_datas[static_cast<size_t>(type)];
    if (tier < 0 || tier >= static_cast<int32_t>(ofType.size())) {
        return nullptr;
    }
    return ofType[static_cast<size_t>(tier)];
}

int32_t HeroDataFile::NeedDecoPoint(int32_t i) const {
    if (i < 0 || i >= static_cast<int32_t>(m_needDecoPoints.size())) {
        return 0;
    }
    return m_needDecoPoints[static_cast<size_t>(i)].Value();
}

}  // namespace game
