/*
 * Plays a small fight between one hero and one monster and logs each hit that lands with its time.
 * Each side's state owns an attack timer; when the timer fires, the state starts an attack motion
 * on the view, the motion calls back when the blow lands, and its end lets the timer gather time
 * again. A hero's blow is first offered to the skill cycle, which hits through the applier, and
 * becomes a normal hit only if no skill takes it. Both states and the applier write to one log by
 * reference, so the log must outlive the units' states.
 */
#pragma once
// A dungeon-like fight for tests: a hero and a monster, each paced by its attack timer, attacking
// through their stand-in views' attack motions. The hero runs the skill cycle; its power attacks
// hit the monster. Stepped as a battle steps its units: every frame the hero, then the monster,
// then the views, with the delta clamped to 1/30 s.

#include <memory>
#include <vector>

#include "game/battle/common/unit_attack_control.h"
#include "game/battle/common/unit_state_hero_skill_base.h"
#include "game/battle/monster.h"
#include "game/ports/screen_port.h"
#include "tests/game/battle/stand_in_view_makers.h"

namespace game::testing {

// The damage is the amount handed to UnderAttack, not the HP that was lost.
struct TimedHit {
    bool byHero;
    bool skill;
    int64_t damage;
    float at;
};

struct TimedFightLog {
    std::vector<TimedHit> hits;
    // Seconds since the fight began. It moves before the units do, so hits in the first frame are
    // stamped 1/30 and not 0.
    float clock = 0.0f;
};

// The battle of one enemy: power attacks hit it, multi attacks are of no use.
class OneEnemyApplier : public IHeroSkillApplier {
public:
    OneEnemyApplier(std::weak_ptr<Monster> enemy, TimedFightLog& log)
        : m_enemy(std::move(enemy)), m_log(log) {}
    // Returns true even when the monster is gone or dead, but then nothing is hit and nothing
    // logged.
    bool DoPowerAttack(Hero&, int64_t damage) override {
        if (std::shared_ptr<Monster> enemy = m_enemy.lock(); enemy && enemy->IsAlive) {
            enemy->UnderAttack(damage);
            m_log.hits.push_back({true, true, damage, m_log.clock});
        }
        return true;
    }
    bool DoMultiAttack(Hero&, UnitMissileViewPort*, int32_t, int64_t) override { return false; }
    bool IsLowPerformanceMode() override { return false; }

private:
    std::weak_ptr<Monster> m_enemy;
    TimedFightLog& m_log;
};

// The enemy is held weakly both here and in the applier, so the fight's states keep neither unit
// alive.
class TimedHeroFight : public UnitStateHeroSkillBase {
public:
    TimedHeroFight(std::weak_ptr<Monster> enemy, TimedFightLog& log)
        : m_enemy(enemy), m_applier(enemy, log), m_log(log) {}

    UnitStates Type() const override { return UnitStates::Fighting; }
    bool OnTargetedScreen() const override {
        return ScreenPort::Current().CurrentScreen() == ScreenStage::Dungeon;
    }
    engine::Transform* EffectPanel() override { return nullptr; }
    IHeroSkillApplier& SkillApplier() override { return m_applier; }
    // The delay comes from the hero, which the constructor does not know, so the timer is made
    // here. Its callback holds a bare this, so the timer must not be updated once the state is
    // gone.
    void Initialize() override {
        m_timer = UnitAttackControl::Make(Parent()->AttackDelay(), [this] { Attack(); });
    }
    void Update(float delta) override {
        UnitStateHeroSkillBase::Update(delta);
        m_timer->Update(delta);
    }

private:
    // If there is no view or it refuses the motion, no end callback can be counted on. The attack
    // is then finished at once, or the timer would wait for it forever and never fire again.
    void Attack() {
        std::shared_ptr<UnitViewPort> view = Parent()->View();
        const bool started = view && view->AttackMotion(
                                         BattleStage::Dungeon, Parent()->AttackSpeed(), nullptr,
                                         [this](UnitMissileViewPort* missile) { Land(missile); },
                                         [this] { m_timer->AttackFinished(); }, false, 0);
        if (!started) {
            m_timer->AttackFinished();
        }
    }
    void Land(UnitMissileViewPort* missile) {
        std::shared_ptr<Monster> enemy = m_enemy.lock();
        // The order matters: a missing or dead monster is ruled out before the skill is asked, so
        // no skill is spent on it. When the skill takes the blow, the applier has its own logging,
        // and a normal hit here would count the blow twice.
        if (!enemy || !enemy->IsAlive || DoSkillAttackIfNeeded(missile)) {
            return;
        }
        const int64_t damage = Parent()->Damage();
        enemy->UnderAttack(damage);
        m_log.hits.push_back({true, false, damage, m_log.clock});
    }

    std::weak_ptr<Monster> m_enemy;
    OneEnemyApplier m_applier;
    TimedFightLog& m_log;
    std::shared_ptr<UnitAttackControl> m_timer;
};

// Mirrors the hero's state without skills, and plays its motion at a fixed speed of 1.
class TimedMonsterFight : public UnitState<Monster> {
public:
    TimedMonsterFight(std::weak_ptr<Hero> enemy, TimedFightLog& log)
        : m_enemy(std::move(enemy)), m_log(log) {}

    UnitStates Type() const override { return UnitStates::Fighting; }
    bool OnTargetedScreen() const override { return true; }
    void Initialize() override {
        m_timer = UnitAttackControl::Make(Parent()->AttackDelay(), [this] { Attack(); });
    }
    void Update(float delta) override { m_timer->Update(delta); }

private:
    void Attack() {
        std::shared_ptr<UnitViewPort> view = Parent()->View();
        const bool started =
            view && view->AttackMotion(
                        BattleStage::Dungeon, 1.0f, nullptr, [this](UnitMissileViewPort*) { Land(); },
                        [this] { m_timer->AttackFinished(); }, false, 0);
        if (!started) {
            m_timer->AttackFinished();
        }
    }
    void Land() {
        std::shared_ptr<Hero> enemy = m_enemy.lock();
        // The monster's own life is checked too. Hero views advance before monster views, so a
        // hero's blow can kill the monster in the same frame in which its own motion would land.
        if (!enemy || !enemy->IsAlive || !Parent()->IsAlive) {
            return;
        }
        const int64_t damage = Parent()->Damage();
        enemy->UnderAttack(damage);
        m_log.hits.push_back({false, false, damage, m_log.clock});
    }

    std::weak_ptr<Hero> m_enemy;
    TimedFightLog& m_log;
    std::shared_ptr<UnitAttackControl> m_timer;
};

// Runs the fight until one side falls or the time is up. The hero's skill is bound at entry.
inline void RunTimedFight(const std::shared_ptr<Hero>& hero, const std::shared_ptr<Monster>& monster,
                          std::shared_ptr<HeroSkill> skill, StandInViewMakers& views, TimedFightLog& log,
                          float seconds) {
    constexpr float kFrame = 1.0f / 30.0f;
    hero->View();
    monster->View();
    auto heroState = std::make_shared<TimedHeroFight>(monster, log);
    hero->ChangeState(heroState);
    heroState->SetupSkill(std::move(skill));
    monster->ChangeState(std::make_shared<TimedMonsterFight>(hero, log));
    // The time is cut down to whole frames: 1.5 s gives 45. The loop also ends after the frame in
    // which either side falls.
    for (int frame = 0; frame < static_cast<int>(seconds * 30.0f) && hero->IsAlive && monster->IsAlive;
         ++frame) {
        log.clock += kFrame;
        hero->Update(kFrame);
        monster->Update(kFrame);
        // The views move after both units, so a motion started in this frame already advances by
        // one frame.
        for (const auto& view : views.Heroes) {
            view->Advance(kFrame);
        }
        for (const auto& view : views.Monsters) {
            view->Advance(kFrame);
        }
    }
}

}  // namespace game::testing
