#include "game/session/data_manager.h"

#include <array>

#include "game/battle/first_world_battle_status.h"
#include "game/battle/hero.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/storeupgrade/store_upgrade_model.h"
#include "game/battle/towers/war_tower_model.h"
#include "game/battle/war_tower_status.h"
#include "game/battle/worlds/second_world_battle_model.h"
#include "game/battle/worlds/world_battle_model.h"
#include "game/core/common_status.h"
#include "game/core/sound_manager.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_status.h"
#include "game/progression/achievement_model.h"
#include "game/progression/achievement_status.h"
#include "game/progression/attendance_status.h"
#include "game/progression/buff_status.h"
#include "game/progression/guide_mission_model.h"
#include "game/progression/guide_mission_status.h"
#include "game/progression/package_status.h"
#include "game/skills/hero_research_model.h"
#include "game/skills/hero_research_status.h"
#include "game/skills/hero_skill_model.h"
#include "game/skills/hero_skill_status.h"
#include "game/town/decoration_model.h"
#include "game/town/decoration_status.h"
#include "game/town/land_status.h"
#include "game/town/village_upgrade_model.h"
#include "game/units/captain_model.h"
#include "game/units/captain_status.h"
#include "game/units/hero_store_status.h"
#include "game/units/unit_model.h"

namespace game {
namespace {

// A record of the page and the first format version that holds it. Each format version inserts
// its new records at the place they hold in the newest one; nothing is ever removed or moved.
struct PageEntry {
    framework::Status& (*record)();
    int32_t since;
};

template <typename T>
framework::Status& Record() {
    return T::Instance();
}

constexpr std::array<PageEntry, 18> kPageOrder{{
    {&Record<CaptainStatus>, 0},
    {&Record<HeroStoreStatus>, 0},
    {&Record<LandStatus>, 0},
    {&Record<DecorationStatus>, 0},
    {&Record<HeroResearchStatus>, 0},
    {&Record<AchievementStatus>, 0},
    {&Record<GuideMissionStatus>, 0},
    {&Record<BuffStatus>, 0},
    {&Record<StoreUpgradeStatus>, 1},
    {&Record<FirstWorldBattleStatus>, 2},
    {&Record<RuneStatus>, 0},
    {&Record<PackageStatus>, 0},
    {&Record<EquipmentStatus>, 0},
    {&Record<PetStatus>, 3},
    {&Record<SecondWorldBattleStatus>, 3},
    {&Record<AttendanceStatus>, 4},
    {&Record<HeroSkillStatus>, 5},
    {&Record<WarTowerStatus>, 6},
}};

}  // namespace

std::optional<framework::Page> DataManager::FileFormat(int32_t version) {
    if (version < 0 || version > FormatVersion) {
        return std::nullopt;
    }
    framework::Page page;
    page.Primary = &CommonStatus::Instance();
    for (const PageEntry& entry : kPageOrder) {
        if (entry.since <= version) {
            page.Slave.push_back(&entry.record());
        }
    }
    return page;
}

std::optional<framework::Page> DataManager::GetFileFormat(int32_t version) {
    return FileFormat(version);
}

// The table-backed models in loading order: the unit, decoration, hero research, achievement,
// guide mission, store upgrade, world battle, second world battle, hero skill, village upgrade
// and war tower models. Each takes its place here as it is built; so far the unit, decoration,
// hero research, achievement, guide mission, store upgrade, world battle, second world battle,
// hero skill, village upgrade and war tower models are.
std::vector<framework::IModelBase*> DataManager::GetModels() {
    return {
        &UnitModel::Instance(),           &DecorationModel::Instance(),        &HeroResearchModel::Instance(),
        &AchievementModel::Instance(),    &GuideMissionModel::Instance(),      &StoreUpgradeModel::Instance(),
        &WorldBattleModel::Instance(),    &SecondWorldBattleModel::Instance(), &HeroSkillModel::Instance(),
        &VillageUpgradeModel::Instance(), &WarTowerModel::Instance()};
}

// A first play opens the hero store of type 0 at tier C.
void DataManager::SetupModelAsFirstPlay() {
    UnitModel::Instance().MakeAsFirstPlay();
}

void DataManager::StartInitialize() {
    SoundManager::Instance().PrepareSoundFiles();
}

}  // namespace game
