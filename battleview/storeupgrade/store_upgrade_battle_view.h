#pragma once
// The store-upgrade battle's screen: the store's heroes against the enemy of its upgrade level,
// both sides' HP gauges and the enemy's HP left in percent, the give-up button and the result
// with the soul stones taken. The battle is prepared and started while the change into the
// screen is still covered; the model pushes its gauges, numbers and result through
// game::StoreUpgradeBattlePort (StoreUpgradeBattleViews).

#include <cstdint>
#include <memory>
#include <string>

#include "battleview/towers/training_tower_hp_guage.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace game {
class StoreUpgradeProgress;
}

namespace battleview {

class StoreUpgradeBattlePositionHelper;

class StoreUpgradeBattleViewResult : public engine::Behaviour {
public:
    engine::Ref<engine::Label> SoulStone;

    void Show(int32_t souls);
    void OnTouchOK();
};

class StoreUpgradeBattleViewController : public engine::Behaviour {
public:
    // Screens narrower than this keep the background's aspect from its height instead.
    static constexpr float kWideScreen = 1.6f;
    static constexpr float kOverhangBelow = 130.0f;
    static constexpr float kOverhangAbove = 330.0f;

    engine::Ref<StoreUpgradeBattlePositionHelper> PositionHelper;
    engine::Ref<engine::Transform> MonsterPosition;
    engine::Ref<TrainingTowerHPGuage> AlliesHP;
    engine::Ref<TrainingTowerHPGuage> EnemyHP;
    engine::Ref<engine::Transform> EffectPanel;
    engine::Ref<engine::Transform> BattleArea;
    engine::Ref<StoreUpgradeBattleViewResult> Result;
    engine::Ref<engine::Label> EnemyProgress;
    engine::Ref<engine::Sprite> BG;

    // The screen entered last; none before the first battle.
    static StoreUpgradeBattleViewController* Instance();

    // Prepares, places and starts the store's battle. A progress the model refuses starts
    // nothing: the result shows 0 soul stones, so its OK leads back.
    void EnterBattle(game::StoreUpgradeProgress& progress);
    void UpdateHeroHP();
    void UpdateEnemyHP();
    void ShowResult(int32_t souls);
    // The give-up button: asks only while the battle plays.
    void OnTouchExitBattle();
    bool IsAskingExit() const { return *m_askingExit; }

    // "{0:#,##0.0}%" of the enemy's HP left (0.0% with no HP at all).
    static std::string EnemyProgressText(int64_t hp, int64_t maxHP);
    // On a screen narrower than kWideScreen the background overhangs its target, keeping its
    // aspect from its height; wider screens keep the layout as built.
    void FitBackground(engine::Transform* target, float screenRatio);

protected:
    void Start() override;

private:
    std::shared_ptr<bool> m_askingExit = std::make_shared<bool>(false);
};

}  // namespace battleview
