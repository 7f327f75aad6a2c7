#pragma once
// The war tower's battle screen and result panel. The screen: the heroes' and the monsters' HP
// gauges, the battle area (the battle's space, inside the scroller that follows the front hero),
// the effect panel and the exit button; no phase panel and no switches. The result panel
// reveals its rewards (the first clear's, the try's) and leads back to the lobby.

#include <cstdint>
#include <memory>

#include "battleview/towers/training_tower_hp_guage.h"
#include "battleview/towers/war_tower_camera_work.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"

namespace game {
class WarTowerDataRow;
}

namespace battleview {

class WarTowerResultPanel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> WinTitle;
    engine::Ref<engine::GameObject> LoseTitle;
    engine::Ref<engine::GameObject> Top;
    engine::Ref<engine::GameObject> Middle;
    engine::Ref<engine::GameObject> Bottom;
    engine::Ref<engine::Label> ClearReward;
    engine::Ref<engine::Label> TryReward;
    engine::Ref<engine::Label> ButtonText;

    void Win(const game::WarTowerDataRow& data, bool isFirstClear);
    void Lose();
    // Back to the lobby.
    void OnTouchTake();
};

class WarTowerBattleViewController : public engine::Behaviour {
public:
    engine::Ref<TrainingTowerHPGuage> HerosHP;
    engine::Ref<TrainingTowerHPGuage> EnemiesHP;
    engine::Ref<WarTowerResultPanel> Result;
    engine::Ref<engine::Transform> BattleArea;
    engine::Ref<engine::Transform> UnitZone;
    engine::Ref<engine::Transform> EffectPanel;
    engine::Ref<engine::GameObject> ExitButton;
    // The scroller, which the lobby puts back to its origin when it shows.
    engine::Ref<WarTowerBattleViewCameraWork> CameraWork;

    // The screen, when one was made.
    static WarTowerBattleViewController* Instance();

    void EnterBattle();
    void CleanUp();
    void ExitBattle();
    bool IsAskingExit() const { return *m_askingExit; }
    void UpdateHeroHP();
    void UpdateEnemyHP();
    void Win(const game::WarTowerDataRow& data, bool isFirstClear);
    void Lose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Shared with the question's answers, which may come after this view is gone.
    std::shared_ptr<bool> m_askingExit = std::make_shared<bool>(false);
};

}  // namespace battleview
