/*
 * Runs one monster of a battle: picks the look it wears, builds its stat, takes damage and gives
 * its view back. The constructor decides which battle data it holds, and MakeStat can build a stat
 * only for the stage that data belongs to. MakeStat has to succeed before hits count, since HP
 * reads 0 until then. When HP runs out, UnderAttack starts the death motion, whose end returns the
 * view; Dead only fades the skeleton and calls back.
 */
#include "game/battle/monster.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/time/safe_coroutine.h"
#include "game/battle/unit_view_makers_port.h"

namespace game {
namespace {

// Runs while the members are initialised, so a missing row or battle entry stops the construction
// before Data could start out null.
const MonsterDataRow* Required(const MonsterDataRow* row) {
    if (!row) {
        throw std::invalid_argument("a monster needs a monster row");
    }
    return row;
}

const MonsterDataRow* MonsterOf(const std::shared_ptr<const MonsterBattleData>& entry, int32_t order) {
    return entry ? entry->GetMonsterData(order) : nullptr;
}

}  // namespace

const std::array<MonsterSkin, 5>& Monster::BossSkins() {
    static const std::array<MonsterSkin, 5> skins{
        MonsterSkin("boss_0", "default"), MonsterSkin("boss_1", "default"), MonsterSkin("boss_2", "default"),
        MonsterSkin("boss_3", "default"), MonsterSkin("boss_4", "default")};
    return skins;
}

// Paired by index with BossSkins: entry 2 places boss_2 at (-10.5, -25).
const std::array<engine::Vector3, 5>& Monster::BossPositions() {
    static const std::array<engine::Vector3, 5> positions{
        engine::Vector3(-30.0f, -15.0f, 0.0f), engine::Vector3(15.0f, 1.0f, 0.0f),
        engine::Vector3(-10.5f, -25.0f, 0.0f), engine::Vector3(0.0f, 8.0f, 0.0f),
        engine::Vector3(-48.0f, 3.8f, 0.0f)};
    return positions;
}

Monster::Monster(const MonsterDataRow* data, bool isRepeatMode, bool isBossBattle)
    : Data(Required(data)), m_bIsRepeatMode(isRepeatMode), m_bIsBossBattle(isBossBattle) {}

Monster::Monster(std::shared_ptr<const MonsterBattleData> dungeonData, const MonsterDataRow* data,
                 bool isRepeatMode, bool isBossBattle)
    : Monster(data, isRepeatMode, isBossBattle) {
    m_dungeonData = std::move(dungeonData);
}

// The row of order 0 is read before the entry is moved into the field for its world; MakeStat
// later looks at the field that matches its stage.
Monster::Monster(WorldKind kind, std::shared_ptr<const MonsterBattleData> worldData)
    : Monster(MonsterOf(worldData, 0), false, false) {
    (kind == WorldKind::First ? m_worldData : m_secondWorldData) = std::move(worldData);
}

Monster::Monster(std::shared_ptr<const MonsterBattleData> warTowerData, int32_t order, bool isRetry)
    : Monster(MonsterOf(warTowerData, order), isRetry, false) {
    m_warTowerData = std::move(warTowerData);
    m_warTowerMonsterOrder = order;
}

std::shared_ptr<UnitViewPort> Monster::MakeView(const MonsterDataRow& row, engine::Vector3& position) const {
    // Without a presentation no look is chosen (nor a boss position drawn).
    if (!UnitViewMakers::IsInstalled()) {
        return nullptr;
    }
    UnitViewMakers& makers = UnitViewMakers::Current();
    if (m_bIsBossBattle) {
        // One draw picks both skin and position, so the two stay matched.
        const int32_t boss = engine::Random::Range(0, 5);
        position = BossPositions()[static_cast<size_t>(boss)];
        return makers.MakeMonster(BossSkins()[static_cast<size_t>(boss)]);
    }
    position = engine::Vector3::Zero();
    return makers.MakeMonster(row);
}

// Made on the first call and kept. After Return the next call makes a new one, for a boss with a
// fresh draw.
std::shared_ptr<UnitViewPort> Monster::View() {
    if (!m_view) {
        if (m_warTowerData && !m_bIsBossBattle) {
            m_view = UnitViewMakers::Current().MakeZombie(*Data);
            m_viewPosition = engine::Vector3::Zero();
        } else {
            m_view = MakeView(*Data, m_viewPosition);
        }
    }
    return m_view;
}

void Monster::ChangeView(const MonsterDataRow& row) {
    // Works on a copy, so when no view can be made the old view and position stay.
    engine::Vector3 position = m_viewPosition;
    std::shared_ptr<UnitViewPort> view = MakeView(row, position);
    if (!view) {
        return;
    }
    m_viewPosition = position;
    // Parent, position and scale are read from the old view before it goes back. Data is not
    // changed, so the stat still follows the original row.
    if (m_view) {
        view->SetParent(m_view->Parent());
        view->SetPosition(m_view->Position());
        view->SetLocalScale(m_view->LocalScale());
        view->WaitingMotion();
        m_view->Return();
    }
    m_view = std::move(view);
}

int64_t Monster::UnderAttack(int64_t damage) {
    // Without a stat this is 0, so the early return also covers a missing m_curHP, and a monster
    // already at 0 does not start its death motion again.
    const int64_t h = CurrentHP();
    if (h <= 0) {
        return h;
    }
    // With 30 HP, a hit of 50 gives -20, which starts the death motion and is stored and returned
    // as 0.
    int64_t left = h - damage;
    if (left <= 0) {
        Disappear();
        left = 0;
    }
    m_curHP->SetValue(left);
    IsAlive = left > 0;
    ShowHP();
    return left;
}

void Monster::Return() {
    if (m_view) {
        m_view->WaitingMotion();
        m_view->Return();
        m_view.reset();
    }
}

int64_t Monster::Damage() const {
    return m_stat ? m_stat->Damage() : 0;
}

int64_t Monster::CurrentHP() const {
    return m_curHP ? m_curHP->Value() : 0;
}

int64_t Monster::MaxHP() const {
    return m_stat ? m_stat->HP() : 0;
}

void Monster::MakeStat(BattleStage stage) {
    std::unique_ptr<UnitStat> stat;
    switch (stage) {
        case BattleStage::Dungeon:
            if (m_dungeonData) {
                stat = m_dungeonData->MakeMonsterStat(*Data, 0, m_bIsRepeatMode, m_bIsBossBattle);
            }
            break;
        case BattleStage::WorldBattle:
            if (m_worldData) {
                stat = m_worldData->MakeMonsterStat(*Data, 0, false, false);
            }
            break;
        case BattleStage::SecondWorldBattle:
            if (m_secondWorldData) {
                stat = m_secondWorldData->MakeMonsterStat(*Data, 0, false, false);
            }
            break;
        case BattleStage::WarTower:
            if (m_warTowerData) {
                stat = m_warTowerData->MakeMonsterStat(*Data, m_warTowerMonsterOrder, m_bIsRepeatMode, false);
            }
            break;
        default:
            break;
    }
    // When this stage yields no stat, an earlier one is kept and HP is refilled from it; without
    // either, HP and IsAlive stay untouched.
    if (stat) {
        m_stat = std::move(stat);
    }
    if (!m_stat) {
        engine::Log::Error("Monster {} has no stat for battle stage {}", Data->UUID,
                           static_cast<int32_t>(stage));
        return;
    }
    m_curHP = std::make_unique<framework::SecValueInt64>(m_stat->HP());
    ShowHP();
    IsAlive = true;
}

void Monster::ShowHP() {
    if (m_hpBar) {
        m_hpBar->SetProgress(MaxHP(), CurrentHP());
    }
}

void Monster::Disappear() {
    if (!m_view) {
        return;
    }
    // Weak both ways: the view keeps this callback until its motion ends.
    std::weak_ptr<Unit> self = weak_from_this();
    std::weak_ptr<UnitViewPort> weakView = m_view;
    m_view->DeadMotion([self, weakView] {
        std::shared_ptr<UnitViewPort> view = weakView.lock();
        if (!view) {
            return;
        }
        // Return acts on the view worn now, so it is used only if that is still the view whose
        // motion ended; ChangeView may have swapped it meanwhile.
        if (std::shared_ptr<Unit> unit = self.lock();
            unit && std::static_pointer_cast<Monster>(unit)->m_view == view) {
            unit->Return();
        } else {
            // The monster is gone or wears another view by now: only this one goes back.
            view->WaitingMotion();
            view->Return();
        }
    });
}

void Monster::Dead(std::function<void()> callback) {
    std::weak_ptr<Unit> self = weak_from_this();
    std::weak_ptr<UnitViewPort> fallback = m_view;
    // Each step looks the view up again, so a changed view is faded from then on; at p 0.25 its
    // alpha is 0.75. Once the monster is gone, the view worn at the start is faded if it still
    // exists, and the callback runs at the end even without a view.
    framework::SafeCoroutine::Progressive(1.0f, [self, fallback, callback = std::move(callback)](float p) {
        std::shared_ptr<Unit> unit = self.lock();
        std::shared_ptr<UnitViewPort> view =
            unit ? std::static_pointer_cast<Monster>(unit)->m_view : fallback.lock();
        if (view && view->SkeletonView()) {
            view->SkeletonView()->SetAlpha(1.0f - p);
        }
        if (p >= 1.0f && callback) {
            callback();
        }
    });
}

}  // namespace game
