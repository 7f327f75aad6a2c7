#pragma once
// What the tower tables share: a row asked for reads the rows up to it first, once; the challenge
// and the hard tower's floor tables, one row a floor, floor 0 first, and the columns their rows
// start with.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_ratio.h"
#include "game/core/zr_resource.h"

namespace game {

namespace tower_tables {

template <typename Ptr>
auto RowAt(framework::DataFile& file, const std::vector<Ptr>& rows, int32_t idx)
    -> decltype(rows.front().get()) {
    if (idx < 0 || idx >= file.Length()) {
        return nullptr;
    }
    if (static_cast<size_t>(idx) >= rows.size()) {
        file.gotoRow(idx);
    }
    return static_cast<size_t>(idx) < rows.size() ? rows[static_cast<size_t>(idx)].get() : nullptr;
}

}  // namespace tower_tables

// The first six columns of a floor row of the challenge and the hard tower: the enemy copies'
// levels and bonuses, their number and the gems of a first clear.
class TowerFloorRow {
public:
    TowerFloorRow(int32_t att, int32_t hp, int32_t attManip, int32_t hpManip, int32_t enemies,
                  int32_t clearReward);

    // The enemies' gold levels of ATT and HP.
    framework::SecValueInt32 ATTLevel;
    framework::SecValueInt32 HPLevel;
    // Added to the enemies' pure ATT and HP: column / 100.
    framework::SecValueRatio ATTManip;
    framework::SecValueRatio HPManip;
    framework::SecValueInt32 NumberOfEnemies;
    // Gems of a first clear.
    ZrResource ClearReward;
};

// A floor table: each row is the floor itself, then Columns 32-bit integers, the arguments of
// Row's constructor in order.
template <typename Row, size_t Columns>
class TowerFloorTable : public framework::DataFile {
public:
    // Opening again reads the rows anew.
    void prepare() override {
        m_datas.clear();
        DataFile::prepare();
    }

    void readRow(framework::RowReader& reader, bool) override {
        reader.getInt();  // the floor itself
        std::array<int32_t, Columns> columns{};
        for (int32_t& column : columns) {
            column = reader.getInt();
        }
        std::apply([this](auto... values) { m_datas.push_back(std::make_unique<Row>(values...)); }, columns);
    }

    // A row, reading the rows up to it first; none outside the table. Raises
    // framework::DataFileError when the table is missing or cut short.
    Row* Get(int32_t idx) { return tower_tables::RowAt(*this, m_datas, idx); }

protected:
    explicit TowerFloorTable(const char* name) : DataFile(name) {}
    TowerFloorTable(const char* name, Loader loader) : DataFile(name, std::move(loader)) {}

private:
    std::vector<std::unique_ptr<Row>> m_datas;
};

}  // namespace game
