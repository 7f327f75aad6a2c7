#pragma once
// The hard tower's lobby: its floors, a floor's skill-book range and its first-clear reward or
// repeat black-gold range, the black gold held and the hard-tower keys with the time to the next
// key. A challenge needs the hard-tower keys of one try; the mode button leads back to the
// challenge tower's lobby.

#include "screens/towers/tower_cells.h"
#include "screens/towers/tower_lobby.h"

namespace screens {

class HardTowerViewController;
using HardTowerCell = TowerCell<HardTowerCellData, HardTowerViewController>;

class HardTowerViewController : public TowerLobby<HardTowerViewController, HardTowerCellData> {
public:
    static constexpr const char* kSelectedRowSprite = "ui_tower_image_enabled2";
    static constexpr const char* kRowSprite = "ui_tower_image2";

    engine::Ref<engine::GameObject> BlackGold;
    engine::Ref<engine::Label> BlackGoldAmount;
    engine::Ref<engine::Label> SkillBookRewardMin;
    engine::Ref<engine::Label> SkillBookRewardMax;
    engine::Ref<engine::GameObject> FirstClearRewardInfos;
    engine::Ref<engine::GameObject> MultiClearRewardInfos;
    engine::Ref<engine::Label> ClearRewardAmountMin;
    engine::Ref<engine::Label> ClearRewardAmountMax;
    engine::Ref<engine::GameObject> ClearRewardBlackGold;

    void Layout(float ratio) override;
    void Exit() override;
    void OnChallengeButton() override;
    void OnTouchNormalMode();

    void FillRewards(int32_t floor);
    // The hard-tower keys held over the capacity, with the time to the next key while one grows.
    static std::string KeyCounter(int64_t held, int64_t capacity, int32_t secondsToNextKey);

protected:
    const char* TitleSuffixKey() const override { return "TowerHard"; }
    void SetWasHardMode() const override;
    int32_t LastFloor() const override;
    int32_t FloorCount() const override;
    int32_t SavedSelection() const override;
    game::TowerBattleBase& Battle() const override;
    void ShowCounters() override;
    void RefreshKeyMarks() override;
};

}  // namespace screens
