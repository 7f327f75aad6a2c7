/*
 * Puts the process's status singletons into one fixed state and turns them into page bytes. Fill
 * starts with ResetAll and then writes through each singleton, so a second call starts over
 * instead of adding to the first. PageBytes serialises whatever the singletons hold at that
 * moment, so a caller that wants the known state runs Fill before it. Both resetting and filling
 * overwrite state that the whole process shares.
 */
#pragma once
// A known, busy state of every saved record of the page (every list non-empty, every gated field
// away from its default), for the page's byte tests and benchmarks.

#include <memory>

#include <variant>

#include "framework/savepage/save_page.h"
#include "game/battle/first_world_battle_status.h"
#include "game/battle/second_world_battle_status.h"
#include "game/battle/store_upgrade_status.h"
#include "game/battle/war_tower_status.h"
#include "game/core/common_status.h"
#include "game/items/equipment_status.h"
#include "game/items/pet_status.h"
#include "game/items/rune_status.h"
#include "game/progression/achievement_status.h"
#include "game/progression/attendance_status.h"
#include "game/progression/buff_status.h"
#include "game/progression/guide_mission_status.h"
#include "game/progression/package_status.h"
#include "game/session/data_manager.h"
#include "game/skills/hero_research_status.h"
#include "game/skills/hero_skill_status.h"
#include "game/town/decoration_status.h"
#include "game/town/land_status.h"
#include "game/units/captain_status.h"
#include "game/units/hero_holder.h"
#include "game/units/hero_store_status.h"

namespace known_save_state {

using framework::SecValueRatio;

// Every record of the newest page back to its initial state, and no hero cached from an earlier
// run's tables (a data manager started again in the same process reads the tables again).
inline void ResetAll() {
    game::HeroHolder::Reset();
    // The result of FileFormat is dereferenced unchecked, so FormatVersion must name a format that
    // exists. The primary record stands outside the Slave list and is reset on its own.
    framework::Page page = *game::DataManager::FileFormat(game::DataManager::FormatVersion);
    page.Primary->Initialize();
    for (framework::Status* record : page.Slave) {
        record->Initialize();
    }
}

inline void Fill() {
    using namespace game;
    // emplace_back and the Add calls below append, so without this a second Fill would leave
    // longer lists than the first.
    ResetAll();
    CommonStatus& common = CommonStatus::Instance();
    common.Gold.Earn(123456);
    common.Gem.Buy(77);
    common.DungeonFloor.SetValue(42);

    CaptainStatus& captain = CaptainStatus::Instance();
    captain.m_status.ATTLevel.SetValue(12);
    captain.m_status.m_petUUID.SetValue(3);
    captain.m_status.Evolution.SetValue(2);
    captain.m_costumeLevels[4].SetValue(6);
    captain.CurrentCostume.SetValue(4);
    captain.ReviveTime.SetValue(2.5f);

    HeroStoreStatus& stores = HeroStoreStatus::Instance();
    // The values depend on type so that the three heroes differ: ATTLevel becomes 10, 11 and 12,
    // and HPGemLevel 0, 1 and 2. Heroes written in the wrong order would therefore change the
    // bytes.
    for (int32_t type = 0; type < 3; ++type) {
        HeroStatus& hero = *stores.Get(type, 0);
        hero.m_isOpened.SetValue(1);
        hero.ATTLevel.SetValue(10 + type);
        hero.m_reinforceLevel.SetValue(2);
        hero.HPGemLevel.SetValue(type);
        hero.m_equipmentUUID.SetValue(type);
        hero.m_petUUID.SetValue(1);
        hero.Evolution.SetValue(1);
    }
    // The heroes were set field by field and not loaded, so the step that follows a load is run by
    // hand, for the current version.
    stores.AfterLoad(HeroStoreStatus::CurrentVersion);

    LandStatus::Instance().m_stores = {0, 2, 1};
    DecorationStatus& deco = DecorationStatus::Instance();
    deco.CurrentRoad.SetValue(2);
    deco.m_front.m_data = {3, -1, -1, 5, -1, -1};
    deco.m_back.m_data = {1, -1};
    deco.m_sky.m_data = {-1};
    deco.AutoCollectTimems.SetValue(90500);
    deco.DungeonDecoLevels[12].SetValue(4);

    HeroResearchStatus& research = HeroResearchStatus::Instance();
    research.m_lastNetworkTime.SetValue(1'700'000'000);
    research.m_captainResearchLevel.SetValue(3);
    research.ResearchLevels[5].SetValue(7);
    // The key and the first constructor argument are the same 5, the index whose level is set
    // above; change them together.
    research.ResearchProgress.insert_or_assign(5, HeroResearchProgress(5, 99.4f));

    AchievementStatus& achievements = AchievementStatus::Instance();
    achievements.TouchGoldCount.SetValue(500);
    achievements.PetCombine.SetValue(3);
    achievements.m_levels[9].SetValue(2);

    GuideMissionStatus& guide = GuideMissionStatus::Instance();
    guide.CurrentMission.SetValue(6);
    guide.ProgressCounter.SetValue(2);

    BuffStatus::Instance().RemainTime(BuffTypes::AutoTouch).SetValue(1200.5);

    StoreUpgradeStatus& upgrades = StoreUpgradeStatus::Instance();
    upgrades.YearMonthDayNumber.SetValue(20261226);
    upgrades.TimeStamp.SetValue(1'766'707'200);
    upgrades.m_datas[2].Level.SetValue(3);
    // Larger than 4,294,967,295, so the number survives only where the whole way to the bytes is
    // 64 bits wide.
    upgrades.m_datas[2].accumulatedDamage.SetValue(5'000'000'000);
    upgrades.m_datas[2].TryCount.SetValue(1);

    FirstWorldBattleStatus& first = FirstWorldBattleStatus::Instance();
    first.LastClearTime.SetValue(1'766'700'000);
    first.SetCleared(0);
    first.SetCleared(40);
    first.MapPosition = {1.5f, -3.25f};
    first.RewardMarkers[1].RewardStartTime.SetValue(639'000'000'000'000'000);
    first.RewardMarkers[1].CurrentStock.SetValue(12345);

    RuneStatus& runes = RuneStatus::Instance();
    runes.InventorySize.SetValue(60);
    auto rune = std::make_shared<Rune>(7, 10, 3, SecValueRatio(12345, 100000), SecValueRatio(500, 100000));
    runes.AddRune(rune);
    runes.AddRune(std::make_shared<Rune>(8, 0, 1, SecValueRatio(1, 20), SecValueRatio(1, 50)));
    // Deck 4 is opened before GetDeck(4) is called, whose result is used without a null check.
    runes.OpenDeck(4).SetOpenStatus(12);
    runes.GetDeck(4)->PlaceSaved(0, rune);
    rune->SetEquipped(true);
    // FindRune(8) relies on the rune built with 8 having been added above. Placing a rune and
    // marking it equipped are separate calls, made for both runes so that deck and flag agree.
    runes.m_captainDeck.PlaceSaved(9, runes.FindRune(8));
    runes.FindRune(8)->SetEquipped(true);

    PackageStatus& packages = PackageStatus::Instance();
    packages.AddIAPPayload(18, "hero:3");
    packages.AddIAPPayload(34, "skin");
    packages.ConsumeMarker(ProductTypes::IAPHeroPiecePackageC)->Set();
    packages.ConsumeMarker(ProductTypes::IAPTouchGoldPackage1)->Set();

    EquipmentStatus& equipment = EquipmentStatus::Instance();
    equipment.Add(std::make_shared<Equipment>(2, 1000, 3, 4, SecValueRatio(1, 4), SecValueRatio(3, 40)));
    equipment.MaxLevel.SetValue(9);

    PetStatus& pets = PetStatus::Instance();
    pets.PetPieces[2].SetValue(15);
    pets.Add(std::make_shared<Pet>(1, 5, 2, 6, SecValueRatio(12340, 100000), SecValueRatio(1, 10),
                                   SecValueRatio(1, 100)));

    SecondWorldBattleStatus& second = SecondWorldBattleStatus::Instance();
    second.ClearInfos.emplace_back(1'766'710'000, 4);
    second.SetState(SecondWorldBattleStatus::AdditionalStateTypes::LastWorldIsSecond, true);
    second.MapPosition = {0.25f, 8.0f};

    AttendanceStatus& attendance = AttendanceStatus::Instance();
    attendance.LastTakenTime.SetValue(1'766'000'000);
    attendance.NormalRewardTaken.SetValue(0b111);

    HeroSkillStatus& skills = HeroSkillStatus::Instance();
    // Taken by reference, so the two SetValue calls change the stored skill. The same four numbers
    // fill the equip slot below, so the equipped book is one with amount 5 and level 2.
    HeroSkill& skill = skills.Get(SkillBookIndex(2, 0, 6, 1));
    skill.BookAmount.SetValue(5);
    skill.SkillLevel.SetValue(2);
    skills.GetEquipStatus(10).EquipStatus[0] = SkillBookIndex(2, 0, 6, 1).Index;

    WarTowerStatus& tower = WarTowerStatus::Instance();
    tower.RedStonePowder.SetValue(250);
    tower.CurrentFloors[1].SetValue(8);
    tower.LastPlayTimes[1].SetValue(1'766'705'000);
    tower.LastPlayDate[1].SetValue(20261225);
    tower.PlayCount[1].SetValue(2);
}

// The page bytes of the live records as format version `version`.
inline std::vector<uint8_t> PageBytes(int32_t version) {
    // The version is used twice, to choose the format and as the number handed to Build, and the
    // two must agree. std::get throws std::bad_variant_access when the variant holds something
    // other than bytes, so a failed build cannot pass as an empty page.
    auto built = framework::SavePage::Build(*game::DataManager::FileFormat(version), version);
    return std::get<std::vector<uint8_t>>(built);
}

}  // namespace known_save_state
