#pragma once
// The war tower's lobby, the screen of the war-tower stage: the five towers side by side (one per
// hero tier, Towers[tier]), the entrance panel a floor opens, the bar of the red-stone powder
// that wins collect (full from RewardNeed up, when it may be turned into red stones) and the way
// back to the village. It holds the war-tower battle view (InGame) and its scroller (CameraWork),
// which each Show puts back to its origin. While it lives it is the war tower's part in the
// screen changes and the main menu's way into it.

#include <array>
#include <cstdint>

#include "battleview/towers/war_tower_battle_view.h"
#include "battleview/towers/war_tower_camera_work.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/hooks/hook_handle.h"
#include "game/battle/towers/war_tower_model.h"
#include "screens/wartower/war_tower_tower_entrance_panel.h"
#include "screens/wartower/war_tower_tower_view.h"

namespace screens {

class WarTowerTowerViewController : public engine::Behaviour {
public:
    static constexpr float kDimmed = 0.3f;

    engine::Ref<WarTowerTowerEntrancePanel> EntrancePanel;
    std::array<engine::Ref<WarTowerTowerView>, game::WarTowerModel::NumberOfTiers> Towers;
    engine::Ref<battleview::WarTowerBattleViewController> InGame;
    // Its horizontal scale is the fill.
    engine::Ref<engine::Widget> RewardProgress;
    engine::Ref<engine::Label> RewardAmount;
    engine::Ref<engine::GameObject> CanTakeReward;
    engine::Ref<engine::GameObject> CanNotTakeReward;
    engine::Ref<engine::Sprite> BG1;
    engine::Ref<engine::Sprite> BG2;
    engine::Ref<engine::GameObject> BGArea;
    // The lobby's group, hidden behind a battle.
    engine::Ref<engine::GameObject> Lobby;
    engine::Ref<battleview::WarTowerBattleViewCameraWork> CameraWork;

    static WarTowerTowerViewController* Instance() { return s_instance.Get(); }

    // Becomes the lobby and puts itself into the screen changes and the menu while it lives (the
    // layout calls it as it builds the lobby: the lobby stays inactive until its first Show,
    // which may come before it ever wakes).
    void Install();
    // The battle view in front of the lobby, and its scroller.
    void Hold(battleview::WarTowerBattleViewController* inGame);
    void Show();
    void ShowEntrancePanel(int32_t tier, int32_t floor);
    void UpdateReward();
    void OnTouchTakeReward();
    void OnTouchExit();

protected:
    void OnDestroy() override;

private:
    void SetBackground(float shade);

    static inline engine::Ref<WarTowerTowerViewController> s_instance;
    framework::HookHandles m_installed;
};

}  // namespace screens
