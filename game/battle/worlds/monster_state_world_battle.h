#pragma once
// The monsters of the two world maps' battles stand where they were placed and attack for the
// whole battle, starting within the first second, each impact hitting a hero drawn anew from the
// front of the party. The second world's boss also casts its skill 1 s into the battle and every
// 5 s after.

#include <memory>

#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_attack_motion.h"
#include "game/battle/monster.h"
#include "game/battle/unit_state.h"
#include "game/ports/world_battle_view_port.h"

namespace game {

class Hero;
class WorldBattleCore;

class MonsterStateWorldBattle : public UnitState<Monster> {
public:
    static constexpr float DistThres = 110.0f;
    static constexpr float BossSkillWaitTime = 5.0f;

    explicit MonsterStateWorldBattle(WorldMap map) : m_map(map) {}
    UnitStates Type() const override { return UnitStates::Fighting; }
    bool OnTargetedScreen() const override;
    void Initialize() override;
    void Update(float delta) override;
    void Return() override;

    // Makes this monster the boss: its skill comes in 1 s.
    void SetBoss();
    bool IsBoss() const { return m_bIsBoss; }
    WorldBattleCore& Battle() const;

    float AttackDistance = 0.0f;

private:
    void doAttack();
    void impact(bool critical);

    const WorldMap m_map;
    // Held weakly: the hero's state holds this monster, and the two must not hold each other.
    std::weak_ptr<Hero> m_target;
    std::shared_ptr<UnitAttackControl> m_attackControl;
    UnitAttackMotion m_motion;
    float m_attackSpeed = 1.0f;
    float m_initialDelay = 0.0f;
    bool m_bIsBoss = false;
    float m_bossSkillTime = 0.0f;
};

class MonsterStateWorldBattleFighting : public MonsterStateWorldBattle {
public:
    MonsterStateWorldBattleFighting() : MonsterStateWorldBattle(WorldMap::First) {}
};
class MonsterStateSecondWorldBattleFighting : public MonsterStateWorldBattle {
public:
    MonsterStateSecondWorldBattleFighting() : MonsterStateWorldBattle(WorldMap::Second) {}
};

}  // namespace game
