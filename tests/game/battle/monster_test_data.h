/*
 * Gives monster tests a battle kind with predictable numbers. A Monster asks it for the row of its
 * slot and later for a stat, which is a new object holding two values fixed when it was made. Rows
 * are kept as raw pointers, so they must outlive this data and the monsters built on it.
 */
#pragma once
// A battle kind for monster tests: one monster per slot, its stat its row's values times a
// factor (doubled in repeat mode, tripled for a boss).

#include <memory>
#include <vector>

#include "game/battle/monster_battle_data.h"
#include "game/units/monster_data_row.h"

namespace game::testing {

class FixedMonsterStat : public UnitStat {
public:
    FixedMonsterStat(BattleStage stage, int64_t damage, int64_t hp)
        : UnitStat(stage), m_damage(damage), m_hp(hp) {}
    int64_t Damage() override { return m_damage; }
    int64_t HP() override { return m_hp; }

private:
    int64_t m_damage;
    int64_t m_hp;
};

class TestMonsterBattleData : public MonsterBattleData {
public:
    TestMonsterBattleData(BattleStage stage, std::vector<const MonsterDataRow*> slots, int64_t factor = 1)
        : m_stage(stage), m_slots(std::move(slots)), m_factor(factor) {}

    // Negative orders are ruled out before the cast, which would turn -1 into a huge index.
    const MonsterDataRow* GetMonsterData(int32_t order) const override {
        return order >= 0 && order < static_cast<int32_t>(m_slots.size())
                   ? m_slots[static_cast<size_t>(order)]
                   : nullptr;
    }
    std::unique_ptr<UnitStat> MakeMonsterStat(const MonsterDataRow& monster, int32_t, bool isRepeatMode,
                                              bool isBossBattle) const override {
        // The factors multiply: with m_factor 10, a repeated boss gets 10 * 2 * 3 = 60 times its
        // row.
        const int64_t f = m_factor * (isRepeatMode ? 2 : 1) * (isBossBattle ? 3 : 1);
        return std::make_unique<FixedMonsterStat>(m_stage, monster.ATT.Value() * f, monster.HP.Value() * f);
    }

private:
    BattleStage m_stage;
    std::vector<const MonsterDataRow*> m_slots;
    int64_t m_factor;
};

}  // namespace game::testing
