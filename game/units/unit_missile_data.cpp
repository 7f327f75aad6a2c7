/*
 * Reads the whole missile table during construction and sorts its rows into one list per hero type
 * and tier and one per captain costume. The look-ups afterwards just return references to these
 * lists and read nothing.
 */
#include "game/units/unit_missile_data.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace game {

UnitMissileDataFile::UnitMissileDataFile()
    : UnitMissileDataFile([](const std::string& path) { return engine::Resources::Load(path); }) {}

UnitMissileDataFile::UnitMissileDataFile(Loader loader) : DataFile(FileName, std::move(loader)) {
    ReadAll();
}

// Going to the last row brings in all the rows before it, each passing through readRow.
void UnitMissileDataFile::ReadAll() {
    prepare();
    gotoRow(Length() - 1);
}

// All columns are taken before the row is judged, in the order they stand in the table.
void UnitMissileDataFile::readRow(framework::RowReader& reader, bool) {
    reader.getInt();  // row id
    const int32_t owner = reader.getInt();
    const int32_t tier = reader.getInt();
    std::string prefab = reader.getString().value_or("");
    const int32_t scale = reader.getInt();
    const int32_t offsetX = reader.getInt();
    const int32_t offsetY = reader.getInt();
    const int32_t speed = reader.getInt();
    if (owner < 0) {
        return;
    }
    // The table gives the scale in hundredths: 150 becomes 1.5. Gradient has no column and stays
    // at its default 0.
    UnitMissileDataRow row(std::move(prefab), static_cast<float>(scale) / 100.0f, offsetX, offsetY, speed);
    // For the captain's owner number 1000 the tier column holds the costume, 0 to 10, and picks
    // the list in m_captainData.
    if (IsHeroType(owner) && IsHeroTier(tier)) {
        m_heroDatas[static_cast<size_t>(owner)][static_cast<size_t>(tier)].push_back(std::move(row));
    } else if (owner == CaptainOwner && tier >= 0 && tier < NumberOfCostumes) {
        m_captainData[static_cast<size_t>(tier)].push_back(std::move(row));
    } else {
        engine::Log::Error("Missile row of owner {} tier {} belongs to no unit; it is left out", owner, tier);
    }
}

// The empty list is a member because a reference is returned; it lives as long as the table.
const std::vector<UnitMissileDataRow>& UnitMissileDataFile::GetData(int32_t type, int32_t tier) const {
    if (!IsHeroType(type) || !IsHeroTier(tier)) {
        return m_none;
    }
    return m_heroDatas[static_cast<size_t>(type)][static_cast<size_t>(tier)];
}

const std::vector<UnitMissileDataRow>& UnitMissileDataFile::GetData(int32_t costumeType) const {
    if (costumeType < 0 || costumeType >= NumberOfCostumes) {
        return m_none;
    }
    return m_captainData[static_cast<size_t>(costumeType)];
}

}  // namespace game
