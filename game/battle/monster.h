#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/vector3.h"
#include "framework/values/sec_value_int64.h"
#include "game/battle/monster_battle_data.h"
#include "game/battle/unit.h"
#include "game/battle/unit_hp_bar_port.h"
#include "game/battle/unit_stat.h"
#include "game/units/monster_data_row.h"
#include "game/units/monster_skin.h"

namespace game {

// The enemy of the dungeon (normal, repeat and boss fights), both world battles and the war
// tower. Its look, attack delay and hit zones come from its monster row; its damage and hit
// points from the stat its battle kind makes. It pays no rewards: the battles do.
class Monster : public Unit {
public:
    // A dungeon floor's monster.
    Monster(std::shared_ptr<const MonsterBattleData> dungeonData, const MonsterDataRow* data,
            bool isRepeatMode, bool isBossBattle);
    // A world-battle or second-world-battle entry's monster.
    enum class WorldKind { First, Second };
    Monster(WorldKind kind, std::shared_ptr<const MonsterBattleData> worldData);
    // The monster of a war-tower floor's slot; isRetry plays the floor again.
    Monster(std::shared_ptr<const MonsterBattleData> warTowerData, int32_t order, bool isRetry);

    std::string Name() const override { return "Monster"; }
    std::shared_ptr<UnitViewPort> View() override;
    int64_t UnderAttack(int64_t damage) override;
    void Return() override;
    int64_t Damage() const override;
    int64_t CurrentHP() const override;
    int64_t MaxHP() const override;
    void MakeStat(BattleStage stage) override;
    float AttackDelay() const override { return Data->AttackSpeed; }
    // Monsters never evade and never hit critically without a bonus.
    framework::SecValueDice Evade() override { return framework::SecValueDice(0.0f, 10000); }
    framework::SecValueDice CriticalRate() override { return framework::SecValueDice(0.0f, 10000); }
    framework::SecValueRatio CriticalPower() override { return framework::SecValueRatio::Identity(); }
    int32_t MoveSpeed() override { return 0; }

    void SetHPBar(std::shared_ptr<UnitHPBarPort> bar) { m_hpBar = std::move(bar); }
    // Replaces the view by one for another monster (a random boss look in a boss fight), in the
    // old view's place.
    void ChangeView(const MonsterDataRow& row);
    // Plays the death motion; the view goes back to its pool at its end.
    void Disappear();
    // Fades the view out over 1 s of frame time, then runs the callback.
    void Dead(std::function<void()> callback);

    const engine::Vector3& ViewPosition() const { return m_viewPosition; }
    void SetViewPosition(const engine::Vector3& position) { m_viewPosition = position; }
    const MonsterBattleData* DungeonData() const { return m_dungeonData.get(); }
    const MonsterBattleData* WorldData() const { return m_worldData.get(); }
    const MonsterBattleData* SecondWorldData() const { return m_secondWorldData.get(); }
    const MonsterBattleData* WarTowerData() const { return m_warTowerData.get(); }
    int32_t WarTowerMonsterOrder() const { return m_warTowerMonsterOrder; }
    bool IsRepeatMode() const { return m_bIsRepeatMode; }
    bool IsBossBattle() const { return m_bIsBossBattle; }

    // The boss looks, "boss_0".."boss_4" in the skin "default", and where each stands.
    static const std::array<MonsterSkin, 5>& BossSkins();
    static const std::array<engine::Vector3, 5>& BossPositions();

    // The monster's row; never none.
    const MonsterDataRow* const Data;

private:
    Monster(const MonsterDataRow* data, bool isRepeatMode, bool isBossBattle);
    // A new view for a row (or a boss look), with the position it stands at; none headless.
    std::shared_ptr<UnitViewPort> MakeView(const MonsterDataRow& row, engine::Vector3& position) const;
    void ShowHP();

    engine::Vector3 m_viewPosition;
    std::shared_ptr<const MonsterBattleData> m_dungeonData;
    std::shared_ptr<const MonsterBattleData> m_worldData;
    std::shared_ptr<const MonsterBattleData> m_secondWorldData;
    std::shared_ptr<const MonsterBattleData> m_warTowerData;
    std::unique_ptr<UnitStat> m_stat;
    std::shared_ptr<UnitHPBarPort> m_hpBar;
    std::unique_ptr<framework::SecValueInt64> m_curHP;
    bool m_bIsRepeatMode = false;
    bool m_bIsBossBattle = false;
    int32_t m_warTowerMonsterOrder = 0;
};

}  // namespace game
