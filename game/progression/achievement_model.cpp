/*
 * Compares a player's lifetime values with the condition of the current level and pays out one
 * level at a time. Levels and most counters live in AchievementStatus, while the tables here
 * supply conditions and rewards. LoadTables must run first: until then every type has zero levels,
 * counts as finished and cannot be received.
 */
#include "game/progression/achievement_model.h"

#include <stdexcept>
#include <string>

#include "engine/platform/resources.h"
#include "game/core/common_status.h"
#include "game/progression/achievement_status.h"
#include "game/progression/guide_mission_model.h"
#include "game/units/hero_store_status.h"

namespace game {
namespace {

size_t Index(AchievementType type) {
    return static_cast<size_t>(type);
}

bool IsType(AchievementType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= 0 && value < AchievementModel::NumberOfTypes;
}

}  // namespace

engine::Routine AchievementModel::loadDataFile() {
    LoadTables();
    co_return;
}

void AchievementModel::LoadTables() {
    LoadTables([](const std::string& path) { return engine::Resources::Load(path); });
}

void AchievementModel::LoadTables(framework::DataFile::Loader loader) {
    for (int32_t type = 0; type < NumberOfTypes; ++type) {
        auto table = std::make_unique<AchievementData>(type, loader);
        // The table is loaded before it takes its slot. Loading again replaces the old table,
        // which ends the life of row pointers taken from it.
        table->LoadData();
        m_tables[static_cast<size_t>(type)] = std::move(table);
    }
}

int64_t AchievementModel::GetValue(AchievementType type) {
    const AchievementStatus& status = AchievementStatus::Instance();
    const CommonStatus& common = CommonStatus::Instance();
    switch (type) {
        case AchievementType::HeroStoreBuild:
            return HeroStoreStatus::GetOpenedTowerNumber();
        case AchievementType::PlayTime:
            return CommonStatus::TotalPlayTimeInSecond();
        case AchievementType::PieceUpgrade:
            return status.PieceUpgrade.Value();
        case AchievementType::GoldUpgrade:
            return status.GoldUpgrade.Value();
        case AchievementType::EquipmentCombine:
            return status.EquipmentCombine.Value();
        case AchievementType::RuneCombine:
            return status.RuneCombine.Value();
        case AchievementType::TouchGoldCount:
            return status.TouchGoldCount.Value();
        case AchievementType::DungeonMonsterKill:
            return status.DungeonMonsterKill.Value();
        case AchievementType::BossMonsterKill:
            return status.BossMonsterKill.Value();
        case AchievementType::DungeonFloor:
            // Floors are stored from 0 but measured from 1, so a stored 9 counts as 10. Widening
            // first keeps the addition from overflowing 32 bits.
            return int64_t{common.DungeonFloor.Value()} + 1;
        case AchievementType::TowerFloor:
            return int64_t{common.TowerFloor.Value()} + 1;
        case AchievementType::RaidTry:
            return status.RaidCount.Value();
        case AchievementType::DecoPoint:
            return status.MaxDecopoint.Value();
        case AchievementType::NumberOfTypes:
            break;
    }
    throw std::out_of_range("no achievement of type " + std::to_string(static_cast<int32_t>(type)));
}

int32_t AchievementModel::Level(AchievementType type) {
    return IsType(type) ? AchievementStatus::Instance().m_levels[Index(type)].Value() : 0;
}

AchievementData* AchievementModel::Table(AchievementType type) {
    return IsType(type) ? m_tables[Index(type)].get() : nullptr;
}

const AchievementDataRow* AchievementModel::Get(AchievementType type) {
    return Get(type, Level(type));
}

const AchievementDataRow* AchievementModel::Get(AchievementType type, int32_t idx) {
    AchievementData* table = Table(type);
    return table != nullptr ? table->Get(idx) : nullptr;
}

int32_t AchievementModel::NumberOfLevels(AchievementType type) {
    AchievementData* table = Table(type);
    return table != nullptr ? table->Length() : 0;
}

bool AchievementModel::IsMaxLevel(AchievementType type) {
    // The level equals the number of levels already received. With 10 rows, levels 0 to 9 have a
    // row and level 10 is the maximum. A type out of range gives 0 >= 0, so it also counts as
    // finished and CanReceive never passes it to GetValue, which would throw.
    return Level(type) >= NumberOfLevels(type);
}

bool AchievementModel::CanReceive(AchievementType type) {
    if (IsMaxLevel(type)) {
        return false;
    }
    const AchievementDataRow* row = Get(type);
    return row != nullptr && GetValue(type) >= row->Condition();
}

bool AchievementModel::CanReceive() {
    for (int32_t type = 0; type < NumberOfTypes; ++type) {
        if (CanReceive(static_cast<AchievementType>(type))) {
            return true;
        }
    }
    return false;
}

// Each call moves one level, so a value that already meets three conditions needs three calls.
bool AchievementModel::Receive(AchievementType type) {
    if (!CanReceive(type)) {
        return false;
    }
    // The row is fetched before the level rises, because Get follows the stored level and would
    // afterwards return the next level's row, or null after the last.
    const AchievementDataRow* row = Get(type);
    AchievementStatus::Instance().m_levels[Index(type)].Add(1);
    // Earns a clone, leaving the table's own reward untouched.
    row->Reward().Earn();
    row->ReportPlatformAchievement();
    GuideMissionModel::IncreaseProgress(GuideMissionType::AchievementClear, 1);
    return true;
}

}  // namespace game
