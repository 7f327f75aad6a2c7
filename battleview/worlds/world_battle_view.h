#pragma once
// The battle screens of the two world maps: both sides' HP gauges, the battle area with the
// heroes' formation on the left and the enemies' on the right, a road and mountains drawn at
// random, the effect panel and the give-up button. The second world's screen also shows the
// village's number, the repeat switch and the boss effect. Passive: the world battle models push
// their gauges, numbers and results through game::WorldBattleViewPort (WorldBattleViews).

#include <cstdint>
#include <memory>
#include <string>

#include "battleview/effects/second_world_battle_boss_effect.h"
#include "battleview/formations/world_formations.h"
#include "battleview/towers/training_tower_hp_guage.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/ports/world_battle_view_port.h"
#include "ui/widgets/zr_check_box.h"

namespace game {
class WorldBattleCore;
}

namespace battleview {

class WorldBattleResult;

class WorldBattleViewController : public engine::Behaviour {
public:
    // The road sprites of "Art/Town" a map draws from, upper bound exclusive.
    static constexpr int32_t kFirstWorldRoads = 21;
    static constexpr int32_t kSecondWorldRoadFirst = 21;
    static constexpr int32_t kSecondWorldRoads = 24;
    // The mountains start this far left of their place at most.
    static constexpr int32_t kMountainOffsets = 2520;

    engine::Ref<TrainingTowerHPGuage> HeroHPGuage;
    engine::Ref<TrainingTowerHPGuage> EnemyHPGuage;
    engine::Ref<WorldBattleHeroPositions> HeroPositionGuide;
    engine::Ref<WorldBattleEnemyPositions> EnemyPositionGuide;
    engine::Ref<engine::Sprite> RoadImage;
    engine::Ref<engine::Sprite> MountainImage;
    engine::Ref<engine::Transform> EffectPanel;
    engine::Ref<WorldBattleResult> Result;
    // The second world's only.
    engine::Ref<SecondWorldBattleBossEffect> BossEffect;
    engine::Ref<engine::Transform> BossPosition;
    engine::Ref<engine::Label> CurrentStage;
    engine::Ref<ui::ZrCheckBox> RepeatMode;

    // The map's screen, when one was made.
    static WorldBattleViewController* Of(game::WorldMap map);

    game::WorldMap Map() const { return m_map; }
    game::WorldBattleCore& Model() const;

    // The map's model prepares the stage; then this screen shows for it, the units placed.
    // False (nothing shown) when the model prepares nothing.
    bool EnterBattle(int32_t stage);
    // Dresses the screen for the stage just prepared (the gauges are the model's).
    void Show();
    // The pet effects still flying finish and the numbers left go back.
    void CleanUp();
    // The screen and its result panel go (the map shows again).
    void Hide();
    // The give-up button: the battle stands still under the question; one question at a time.
    void OnTouchExit();
    bool IsAskingExit() const { return *m_askingExit; }

    // "road_{n}" for a draw of n in the map's range.
    static std::string RoadSprite(game::WorldMap map, int32_t draw);
    static int32_t DrawRoad(game::WorldMap map);

protected:
    explicit WorldBattleViewController(game::WorldMap map) : m_map(map) {}
    void Awake() override;
    void OnDestroy() override;

private:
    game::WorldMap m_map;
    std::shared_ptr<bool> m_askingExit = std::make_shared<bool>(false);
};

class FirstWorldBattleViewController : public WorldBattleViewController {
public:
    FirstWorldBattleViewController() : WorldBattleViewController(game::WorldMap::First) {}
};

class SecondWorldBattleViewController : public WorldBattleViewController {
public:
    SecondWorldBattleViewController() : WorldBattleViewController(game::WorldMap::Second) {}
};

}  // namespace battleview
