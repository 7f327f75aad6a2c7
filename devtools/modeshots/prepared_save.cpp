#include "devtools/modeshots/prepared_save.h"

#include "game/core/common_status.h"
#include "game/core/zr_resource.h"
#include "game/progression/guide_mission_status.h"
#include "game/progression/tutorial/tutorial_model.h"

namespace devtools {

engine::Routine PreparedSave::prepare() {
    game::TutorialModel::SetState(game::TutorialState::NumberOfStates);
    game::GuideMissionStatus::Instance().CurrentMission.SetValue(kGuideMissions);
    game::CommonStatus& status = game::CommonStatus::Instance();
    status.TowerFloor.SetValue(kTowerFloor);
    status.TowerLastClearFloor.SetValue(kTowerFloor);
    status.HardTowerFloor.SetValue(kHardTowerFloor);
    status.HardTowerLastClearFloor.SetValue(kHardTowerFloor);
    status.DungeonFloor.SetValue(kDungeonFloor);
    using Types = game::ZrResourceTypes;
    game::ZrResource::Earn(Types::TowerKey, kTowerKeys - game::ZrResource::Value(Types::TowerKey));
    game::ZrResource::Earn(Types::HardTowerKey,
                           kHardTowerKeys - game::ZrResource::Value(Types::HardTowerKey));
    game::ZrResource::Earn(Types::BlackGold, kBlackGold - game::ZrResource::Value(Types::BlackGold));
    SetPrepared();
    co_return;
}

}  // namespace devtools
