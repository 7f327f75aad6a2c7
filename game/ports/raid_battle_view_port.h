#pragma once
// The world raid's battle view: its effect panel, where the dragon stands for missiles, its
// damage numbers, miss and phase effects, the dragons' attack effects, the score and phase
// displays and the result panel. Headless: nothing shows, missiles have nothing to fly to, and
// the result panel's part (posting the score) is done at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/vector3.h"
#include "framework/hooks/port.h"

namespace engine {
class Transform;
}

namespace game {

class Equipment;
class UnitViewPort;
enum class PetAttackType : int32_t;
enum class RaidType : int32_t;

// Where the heroes of a raid stand when it opens.
class RaidHeroPositions {
public:
    virtual ~RaidHeroPositions() = default;
    // The local position of the hero at index i.
    virtual engine::Vector3 GetPosition(int32_t index) = 0;
    // What the heroes' views are parented to; none headless.
    virtual engine::Transform* Parent() = 0;
};

// Where the dragon stands.
class RaidMonsterPosition {
public:
    virtual ~RaidMonsterPosition() = default;
    // What the dragon's view is put under, at (0, 0, 0); none headless.
    virtual engine::Transform* Transform() = 0;
    // The dragon's place in the local space of the heroes' parent, which the heroes walk to.
    virtual engine::Vector3 InHeroSpace() = 0;
};

// A dragon's attack effect (one particle effect per kind), played at the impact of its attack.
class RaidAttackEffect {
public:
    virtual ~RaidAttackEffect() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// What the result panel shows after the score was taken.
struct RaidScorePosted {
    int64_t totalScore = 0;
    int32_t ranking = 0;
    int32_t tryCount = 0;
    int64_t souls = 0;
    std::vector<std::shared_ptr<Equipment>> equipments;
};

class RaidBattleViewPort : public framework::Port<RaidBattleViewPort> {
public:
    // The layer missiles, numbers and pet strikes fly in. Headless: none.
    virtual engine::Transform* EffectPanel() { return nullptr; }
    // What hero missiles fly to. Headless: none.
    virtual engine::Transform* MonsterPosition() { return nullptr; }
    // Where on the dragon a missile of a hero with that attack range lands. Headless: its centre.
    virtual engine::Vector3 MonsterHitZoneRandomOffset(int32_t /*attackRange*/) { return {}; }
    // The attack effect of a dragon kind. Headless: none.
    virtual std::shared_ptr<RaidAttackEffect> DragonAttackEffect(RaidType /*type*/) { return nullptr; }
    // A damage number: on the dragon (fromHero) or on a hero, at the transform.
    virtual void ShowDamage(int64_t /*damage*/, bool /*isCritical*/, bool /*fromHero*/,
                            engine::Transform* /*at*/, PetAttackType /*pet*/) {}
    // A hit the dragon refused, at the hero's view.
    virtual void ShowMiss(UnitViewPort* /*at*/) {}
    virtual void UpdateScore(int64_t /*score*/) {}
    // The phase banner, with the phase counted from 1, and the phase display.
    virtual void ShowPhase(int32_t /*phase*/) {}
    virtual void UpdatePhase() {}
    // The battle has ended by its time or its last hero: the result panel opens and posts the
    // score (postScore). Headless: posted at once.
    virtual void ShowResult(std::function<void()> postScore) {
        if (postScore) {
            postScore();
        }
    }
    // The result panel's answer: the score taken, or "ScorePostFailed".
    virtual void ShowScorePosted(const RaidScorePosted& /*posted*/) {}
    virtual void ShowScorePostFailed() {}
};

}  // namespace game
