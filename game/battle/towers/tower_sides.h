#pragma once
// What the three towers' battles share around their units: the player's side (the captain and
// heroes), the living enemies (Enemy: hero copies or monsters) and the dead of either side (Dead),
// the HP sums their gauges show, whether a battle is on and for how long, its routine on the
// director, the stop, the give-back and the skill attacks over those lists. Battle is what the
// mode's unit states reach it through.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/vector3.h"
#include "engine/routines/routine.h"
#include "engine/routines/waits.h"
#include "framework/singleton/director_base.h"
#include "game/battle/hero.h"
#include "game/battle/towers/tower_field.h"

namespace game {

class UnitMissileViewPort;

template <typename Battle, typename Enemy, typename Dead>
class TowerSides : public Battle {
public:
    bool IsPlaying() const { return m_bIsPlaying; }
    const std::vector<std::shared_ptr<Hero>>& AliveHeros() const { return m_aliveHeros; }
    const std::vector<std::shared_ptr<Enemy>>& AliveEnemies() const { return m_aliveEnemies; }
    const std::vector<std::shared_ptr<Dead>>& DeadUnits() const { return m_deadUnits; }
    float BattleTime() const { return m_battleTime; }

    // Display scale of the units by the larger side (tower_field::DisplayScale).
    engine::Vector3 getScale() const {
        return tower_field::DisplayScale(std::max(m_aliveEnemies.size(), m_aliveHeros.size()));
    }
    // Power attacks do nothing here; multi attacks send missiles at the nearest enemies.
    bool DoPowerAttack(Hero& /*from*/, int64_t /*damage*/) override { return false; }
    bool DoMultiAttack(Hero& from, UnitMissileViewPort* missile, int32_t numOfTarget,
                       int64_t damage) override {
        tower_field::MultiAttack(*this, from, missile, numOfTarget, damage, m_aliveEnemies);
        return true;
    }
    // One step of a started battle: false once it has ended (the result counted then, unless it
    // was stopped).
    virtual bool Frame(float timeDelta) = 0;
    // The routine: the opening passive-skill notices, then Frame every frame until it says no or
    // a new battle is prepared.
    engine::Routine UpdateBattle() {
        const uint64_t serial = m_battleSerial;
        if (m_bIsPlaying && !this->LowPerformance() && tower_field::ShowPassiveNotices(m_aliveHeros)) {
            co_await engine::WaitForSeconds{kNoticeWait};
        }
        while (serial == m_battleSerial && Frame(engine::Time::DeltaTime())) {
            co_await engine::NextFrame{};
        }
    }
    // Ends the battle without a result: every living unit waits.
    void StopBattle() {
        m_bIsPlaying = false;
        tower_field::AllWait(m_aliveHeros);
        tower_field::AllWait(m_aliveEnemies);
    }

    int64_t HeroHPMax = 0;
    int64_t HeroHP = 0;
    int64_t EnemyHPMax = 0;
    int64_t EnemyHP = 0;

protected:
    // The HP bars of both sides, the player's above, unless in low-performance mode.
    void ShowHPBars() {
        if (this->LowPerformance()) {
            return;
        }
        for (const std::shared_ptr<Hero>& hero : m_aliveHeros) {
            hero->ShowHPBar(true);
        }
        for (const std::shared_ptr<Enemy>& enemy : m_aliveEnemies) {
            enemy->ShowHPBar(false);
        }
    }
    // Starts UpdateBattle on the director; logged, naming the battle, without one.
    void StartOnDirector(const char* battle) {
        if (!framework::DirectorBase::HasInstance() || framework::DirectorBase::Instance() == nullptr) {
            engine::Log::Error("The {} has no director to run on", battle);
            return;
        }
        framework::DirectorBase::Instance()->StartRoutine(UpdateBattle());
    }
    // The end of a battle that was on: lost while an enemy stands, else won (also when both sides
    // fell together); then the player's side waits and the battle is off.
    template <typename Lose, typename Win>
    void Conclude(Lose&& lose, Win&& win) {
        if (!m_aliveEnemies.empty()) {
            lose();
        } else {
            win();
        }
        tower_field::AllWait(m_aliveHeros);
        m_bIsPlaying = false;
    }
    // Gives every unit back; the lists are empty then.
    void ReturnUnits() {
        tower_field::ReturnAll({&m_aliveHeros});
        tower_field::ReturnAll({&m_aliveEnemies});
        tower_field::ReturnAll({&m_deadUnits});
    }
    // The step of a frame of a battle that is on with both sides standing: the frame delta
    // clamped to 1/30 s, counted into the battle time; none when the battle is to end.
    std::optional<float> NextStep(float timeDelta) {
        if (!m_bIsPlaying || m_aliveEnemies.empty() || m_aliveHeros.empty()) {
            return std::nullopt;
        }
        const float dt = std::min(timeDelta, kStepLimit);
        m_battleTime += dt;
        return dt;
    }
    // Every living unit one step, the player's side first.
    void StepSides(float dt) {
        tower_field::StepUnits(m_aliveHeros, dt);
        tower_field::StepUnits(m_aliveEnemies, dt);
    }

    std::vector<std::shared_ptr<Dead>> m_deadUnits;
    std::vector<std::shared_ptr<Hero>> m_aliveHeros;
    std::vector<std::shared_ptr<Enemy>> m_aliveEnemies;
    bool m_bIsPlaying = false;
    float m_battleTime = 0.0f;
    // Counts the battles prepared, so that the routine of a battle left for a new one ends.
    uint64_t m_battleSerial = 0;

private:
    static constexpr float kStepLimit = 1.0f / 30.0f;
    static constexpr float kNoticeWait = 0.5f;
};

}  // namespace game
