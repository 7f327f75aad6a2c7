/*
 * Hands the calls of the fight rules to the effect classes that draw them. The constructor
 * connects the object to three places: the effect port, the director's step for parallel movements
 * and the source of unit missiles. From then on a port call finds the transform it needs behind
 * the game's view interface and passes the other values on unchanged. The numbers, labels and
 * missiles are kept by their own classes; this class adds only the handles of its connections.
 */
#include "battleview/effects/battle_effects.h"

#include "battleview/effects/damage_numbers.h"
#include "battleview/effects/earn_labels.h"
#include "battleview/effects/effect_manager.h"
#include "battleview/effects/pet_effect.h"
#include "battleview/effects/skill_notifier.h"
#include "battleview/effects/sprite_missile_view.h"
#include "battleview/units/unit_view.h"
#include "game/session/director.h"
#include "game/session/director_hooks.h"

namespace battleview {
namespace {

// The cast yields null for a null view as well as for a view that is no UnitView, so both cases
// end alike: the callers then show nothing.
engine::Transform* TransformOf(game::UnitViewPort* view) {
    auto* shown = dynamic_cast<UnitView*>(view);
    return shown != nullptr ? shown->GetTransform() : nullptr;
}

}  // namespace

BattleEffects::BattleEffects() {
    m_installed += Install(*this);
    m_installed += game::Director::Hooks().parallelMovements.Install(&BattleEffects::MoveInParallel);
    m_installed += UnitMissileView::InstallSource(
        [](const game::UnitMissileDataRow& row) -> UnitMissileView* { return SpriteMissileView::Get(row); });
}

void BattleEffects::MoveInParallel(float deltaTime) {
    SpriteMissileView::DoUpdateParallel(deltaTime);
    TowerDamageEffect::DoUpdateParallel(deltaTime);
    DungeonDamageEffect::DoUpdateParallel(deltaTime);
}

void BattleEffects::ShowSkillNotifier(const game::HeroSkill& skill, game::UnitViewPort* from,
                                      const engine::Vector3& offset, engine::Transform* parent) {
    if (engine::Transform* hero = TransformOf(from)) {
        SkillNotifier::Show(skill, *hero, offset, parent);
    }
}

void BattleEffects::MakeEffect(game::EffectType type, const engine::Vector3& position,
                               engine::Transform* parent) {
    EffectManager::Make(type, position, parent);
}

void BattleEffects::ShowDungeonDamage(int64_t damage, bool isCritical, bool fromEnemy,
                                      game::UnitMissileViewPort* guide, game::PetAttackType pet) {
    // A guide that is null or no sprite missile does not suppress the number: it goes on with a
    // null transform, and Show then uses scale 1.
    auto* missile = dynamic_cast<SpriteMissileView*>(guide);
    DungeonDamageEffect::Show(damage, isCritical, fromEnemy,
                              missile != nullptr ? missile->transform() : nullptr, pet);
}

void BattleEffects::ShowPetEffect(game::UnitViewPort* from, const engine::Vector3& offset,
                                  engine::Transform* parent, game::PetAttackType kind) {
    if (engine::Transform* hero = TransformOf(from)) {
        PetEffect::Show(*hero, offset, parent, kind);
    }
}

void BattleEffects::ShowGoldEarn(game::UnitViewPort* at, int64_t amount) {
    // The hero walks in the store list's scroll view: the label rises there, at the hero.
    if (engine::Transform* hero = TransformOf(at)) {
        // Parent and position must come from the same hero: the local position is only meaningful
        // under the hero's own parent, so no conversion is needed.
        TowerGoldEarnEffect::Show(hero->Parent(), hero->LocalPosition(), amount);
    }
}

}  // namespace battleview
