#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "game/units/hero_types.h"

namespace game {

// One missile a unit shoots.
struct UnitMissileDataRow {
    UnitMissileDataRow(std::string prefab, float scale, int32_t offsetX, int32_t offsetY, int32_t speed,
                       int32_t gradient = 0)
        : Prefab(std::move(prefab)),
          Scale(scale),
          OffsetX(offsetX),
          OffsetY(offsetY),
          Speed(speed),
          Gradient(gradient) {}

    std::string Prefab;
    float Scale;
    int32_t OffsetX;
    int32_t OffsetY;
    int32_t Speed;
    int32_t Gradient;
};

// The missile table "Data/Missile", read whole when made: the missiles of each hero and of each
// captain costume, in file order. Rows with a negative owner are skipped; rows naming an owner or
// tier the game does not have are logged and skipped.
class UnitMissileDataFile : public framework::DataFile {
public:
    static constexpr char FileName[] = "Data/Missile";
    static constexpr int32_t CaptainOwner = 1000;
    static constexpr int32_t NumberOfCostumes = 11;

    // Both read the table; a table that cannot be read raises DataFileError.
    UnitMissileDataFile();
    explicit UnitMissileDataFile(Loader loader);

    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // An empty list for a unit without missiles or outside the table.
    const std::vector<UnitMissileDataRow>& GetData(int32_t type, int32_t tier) const;
    const std::vector<UnitMissileDataRow>& GetData(int32_t costumeType) const;

private:
    void ReadAll();

    std::array<std::array<std::vector<UnitMissileDataRow>, NumberOfHeroTiers>, NumberOfHeroTypes> m_heroDatas;
    std::array<std::vector<UnitMissileDataRow>, NumberOfCostumes> m_captainData;
    std::vector<UnitMissileDataRow> m_none;
};

}  // namespace game
