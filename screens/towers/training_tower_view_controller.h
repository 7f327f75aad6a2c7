#pragma once
// The challenge tower's lobby: its floors, a floor's rune range and its first-clear or repeat
// reward, the tower keys. A challenge needs room in the rune inventory and the tower keys of one
// try; the mode button leads to the hard tower's lobby once that tower is open.

#include "screens/towers/tower_cells.h"
#include "screens/towers/tower_lobby.h"

namespace screens {

class TrainingTowerViewController;
using TrainingTowerCell = TowerCell<TrainingTowerCellData, TrainingTowerViewController>;

class TrainingTowerViewController : public TowerLobby<TrainingTowerViewController, TrainingTowerCellData> {
public:
    static constexpr const char* kSelectedRowSprite = "ui_tower_image_enabled";
    static constexpr const char* kRowSprite = "ui_tower_image";

    engine::Ref<engine::Label> RuneRewardMin;
    engine::Ref<engine::Label> RuneRewardMax;
    engine::Ref<engine::GameObject> ClearRewardGold;
    engine::Ref<engine::GameObject> ClearRewardSoul;

    void Exit() override;
    void OnChallengeButton() override;
    void OnTouchHardMode();

    void FillRewards(int32_t floor);

protected:
    const char* TitleSuffixKey() const override { return "TowerNormal"; }
    void SetWasHardMode() const override;
    int32_t LastFloor() const override;
    int32_t FloorCount() const override;
    int32_t SavedSelection() const override;
    game::TowerBattleBase& Battle() const override;
    void ShowCounters() override;
    void RefreshKeyMarks() override { ShowHardKeyMark(); }
};

}  // namespace screens
