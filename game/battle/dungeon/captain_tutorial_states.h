#pragma once
// The tutorial's opening, played by the captain in the dungeon: it walks in from the dungeon
// entrance at twice its speed with a speech balloon over its head, then fights the floor's
// monster with small fixed hits while its three lines appear 4, 7 and 6 s apart, and then tells
// the tutorial its lines are done. It stops attacking before the monster can die, and gives the
// heroes no bonuses.

#include <memory>

#include "engine/core/vector3.h"
#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/dungeon/unit_state_dungeon.h"

namespace game {

class CaptainStateTutorial : public UnitStateDungeon {
public:
    // The balloon floats above the captain's figure.
    void SetupMessage();
    void ApplyCaptainBuff(bool /*enable*/) override {}

    // Made with its current costume, walking in, and taken into the dungeon.
    static void StartIntroduction();
};

class CaptainStateTutorialStart : public CaptainStateTutorial {
public:
    UnitStates Type() const override { return UnitStates::DungeonMoving; }
    void Initialize() override;
    void Update(float delta) override;

    const engine::Vector3& Target() const { return m_targetPosition; }
    int32_t Speed() const { return m_speed; }

private:
    engine::Vector3 m_targetPosition;
    int32_t m_speed = 0;
};

class CaptainStateTutorialFight : public CaptainStateTutorial {
public:
    // The monster is not attacked once its HP is at or below this.
    static constexpr int64_t SpareHP = 20;
    static constexpr int32_t MinDamage = 10;
    static constexpr int32_t MaxDamage = 19;
    // Seconds of fight after which each line changes, then the hand-over.
    static constexpr float SecondLineTime = 4.0f;
    static constexpr float ThirdLineTime = 7.0f;
    static constexpr float HandOverTime = 6.0f;

    UnitStates Type() const override { return UnitStates::Fighting; }
    void Initialize() override;
    void Update(float delta) override;

    int32_t Step() const { return m_step; }

private:
    void doAttack();
    void Land(UnitMissileViewPort* missile);

    std::shared_ptr<UnitAttackControl> m_attackControl;
    UnitAttackMotion m_motion;
    float m_spendTime = 0.0f;
    int32_t m_step = 0;
};

}  // namespace game
