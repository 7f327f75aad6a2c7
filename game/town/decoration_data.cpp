/*
 * Reads a decoration table on demand: Get returns a row already held or has the base class read on
 * to the requested position. Rows are held by pointer, so their addresses survive later reads and
 * the town slots can refer to them directly.
 */
#include "game/town/decoration_data.h"

#include "engine/platform/resources.h"

namespace game {

DecorationDataRow::DecorationDataRow(int32_t index, std::string nameKey, ZrResource price, int32_t decoPoint,
                                     int32_t size, std::string spriteName, std::string skin)
    : Index(index),
      DecoPoint(decoPoint),
      Size(size),
      SpriteName(std::move(spriteName)),
      Skin(std::move(skin)),
      m_name(std::move(nameKey)),
      m_price(std::move(price)) {}

DecorationData::DecorationData(const std::string& layer)
    : DecorationData(layer, [](const std::string& path) { return engine::Resources::Load(path); }) {}

DecorationData::DecorationData(const std::string& layer, Loader loader)
    : DataFile("Data/Deco_" + layer, std::move(loader)) {}

void DecorationData::prepare() {
    // Destroys the rows, so pointers handed out by Get earlier are no longer valid after
    // reopening.
    m_rows.clear();
    DataFile::prepare();
}

// The reads follow the column order of the file and cannot be rearranged. A price type of 0 means
// gold and any other value means gem.
void DecorationData::readRow(framework::RowReader& reader, bool) {
    const int32_t index = reader.getInt();
    std::string name = reader.getString().value_or("");
    const int32_t priceType = reader.getInt();
    const int64_t price = reader.getLong();
    const int32_t points = reader.getInt();
    const int32_t size = reader.getInt();
    std::string sprite = reader.getString().value_or("");
    std::string skin = reader.getString().value_or("");
    m_rows.push_back(std::make_unique<DecorationDataRow>(
        index, std::move(name),
        ZrResource(priceType == 0 ? ZrResourceTypes::Gold : ZrResourceTypes::Gem, price), points, size,
        std::move(sprite), std::move(skin)));
}

const DecorationDataRow* DecorationData::Get(int32_t idx) {
    if (idx < 0) {
        return nullptr;
    }
    if (static_cast<size_t>(idx) >= m_rows.size()) {
        gotoRow(idx);
    }
    // The position is checked again because the table may have ended before idx.
    return static_cast<size_t>(idx) < m_rows.size() ? m_rows[static_cast<size_t>(idx)].get() : nullptr;
}

}  // namespace game
