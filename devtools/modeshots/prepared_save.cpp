/*
 * Writes fixed progress into the game's shared status objects and brings its resources to set
 * amounts by earning the difference. All of it runs in one pass without a wait, and SetPrepared
 * comes last, when the whole state is in place.
 */
#include "devtools/modeshots/prepared_save.h"

#include <algorithm>

#include "game/balance/common_header.h"
#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/guide_mission_status.h"
#include "game/progression/tutorial/tutorial_model.h"
#include "game/units/hero_store_status.h"

namespace devtools {

engine::Routine PreparedSave::prepare() {
    game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
    // As far as the raid opens.
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(
        std::max<int32_t>(kGuideMissions, game::CommonHeader::Raid().GuideMissionLimit.Value()));
    game::CommonStatus& status = game::CommonStatus::Instance();
    status.TowerFloor.SetValue(kTowerFloor);
    status.TowerLastClearFloor.SetValue(kTowerFloor);
    status.HardTowerFloor.SetValue(kHardTowerFloor);
    status.HardTowerLastClearFloor.SetValue(kHardTowerFloor);
    status.DungeonFloor.SetValue(kDungeonFloor);
    using Types = game::ZrResourceTypes;
    // Earn takes a difference, not a total: with 15 tower keys held, 40 - 15 = 25 are passed; with
    // 55 held, -15 is.
    game::ZrResource::Earn(Types::TowerKey, kTowerKeys - game::ZrResource::Value(Types::TowerKey));
    game::ZrResource::Earn(Types::HardTowerKey,
                           kHardTowerKeys - game::ZrResource::Value(Types::HardTowerKey));
    game::ZrResource::Earn(Types::BlackGold, kBlackGold - game::ZrResource::Value(Types::BlackGold));
    game::ZrResource::Earn(Types::RaidTicket,
                           std::max<int64_t>(0, kRaidTickets - game::ZrResource::Value(Types::RaidTicket)));
    // The deeper floor wins: a store upgrade condition of 350 replaces the 299 set above, one of
    // 120 leaves it.
    status.DungeonFloor.SetValue(
        std::max(status.DungeonFloor.Value(), game::CommonHeader::StoreUpgrade().Condition.Value()));
    if (game::HeroStoreStatusData* store = game::HeroStoreStatus::Instance().Get(kHeroBattleStore)) {
        for (int32_t tier = 0; tier < game::HeroIdentity::NumberOfTiers; ++tier) {
            store->Open(tier);
        }
    }
    // Gold is topped up but not cut: 30,000,000 held earns 70,000,000, and 150,000,000 held earns
    // 0.
    game::ZrResource::Earn(Types::Gold, std::max<int64_t>(0, kGold - game::ZrResource::Value(Types::Gold)));
    SetPrepared();
    co_return;
}

}  // namespace devtools
