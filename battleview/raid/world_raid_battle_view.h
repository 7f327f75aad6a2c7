#pragma once
// The world raid's battle screen: the time left, the running score, the phase and the score the
// next phase needs, the exit button, the repeat switch, the aim points on the dragon and the
// result panel. The raid-enter change prepares the battle here (EnterBattle) and starts it
// (LetsStartBattle); the model pushes its score, phases and end through game::RaidBattleViewPort.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/battle/raid_type.h"
#include "game/ports/raid_battle_view_port.h"
#include "ui/widgets/number_sweaper.h"
#include "ui/widgets/zr_check_box.h"

namespace battleview {

class WorldRaidBattleCatPositions;
class WorldRaidResult;

// Where the dragon stands: its object, read in the heroes' space.
class RaidDragonSpot : public engine::Component, public game::RaidMonsterPosition {
public:
    engine::Transform* Transform() override { return transform(); }
    engine::Vector3 InHeroSpace() override { return transform()->LocalPosition(); }
};

class WorldRaidBattleViewController : public engine::Behaviour {
public:
    static constexpr int32_t kDragonKinds = 4;

    engine::Ref<WorldRaidResult> Result;
    engine::Ref<ui::NumberSweaper> TotalScore;
    engine::Ref<engine::Label> Phase;
    engine::Ref<engine::Label> NextPhaseCondition;
    engine::Ref<engine::Label> RemainTime;
    engine::Ref<WorldRaidBattleCatPositions> CatPositions;
    engine::Ref<RaidDragonSpot> MonsterPosition;
    engine::Ref<engine::Transform> EffectPanel;
    engine::Ref<engine::Widget> HitZone;
    engine::Ref<engine::GameObject> ExitButton;
    std::array<std::shared_ptr<game::RaidAttackEffect>, kDragonKinds> DragonAttackEffect{};
    engine::Ref<ui::ZrCheckBox> RepeatMode;

    // The screen that became active first; none before.
    static WorldRaidBattleViewController* Instance();

    // Prepares and places the battle of the current raid at the ticket multiplier; false when the
    // model refuses it (nothing prepared).
    bool EnterBattle(int32_t multiplier);
    void LetsStartBattle();
    // The pet effects still flying finish at once.
    void CleanUp();
    // The exit button: time stands still under the question; one question at a time.
    void ExitBattle();
    bool IsAskingExit() const { return *m_askingExit; }

    void UpdateScore(int64_t score);
    void UpdatePhase();
    // The battle ended by its time or its last hero: the result opens and posts the score.
    void ShowResult(std::function<void()> postScore);
    // The aim point of a hero's hit in the hit zone's parent space: melee (range 1) at its left
    // edge, others anywhere across it, both at a random height.
    engine::Vector3 MonsterHitZoneRandomOffset(int32_t attackRange) const;

    // "{0:0.00}" of the seconds left.
    static std::string TimeText(float seconds);
    // "Next : {0}" with the score as an amount.
    static std::string NextPhaseText(int64_t score);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void StopAttackEffects();

    std::shared_ptr<bool> m_askingExit = std::make_shared<bool>(false);
};

}  // namespace battleview
