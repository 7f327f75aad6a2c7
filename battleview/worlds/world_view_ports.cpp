/*
 * Answers the battle model's view calls by finding the controller of the world map concerned and
 * passing the work to its gauges, result, effects or formation guides. The controller is looked up
 * again at each use, so a screen may come and go between calls. Some methods need only an existing
 * screen, through View, while those that place units or play the boss effect need a visible one,
 * through Shown. Without it they do nothing, return null or use the base port's positions. The
 * state kept here is one pending job per map, which SetScheduledJob fills and TakeScheduledJob
 * empties.
 */
#include "battleview/worlds/world_view_ports.h"

#include <optional>
#include <string>

#include "battleview/effects/effect_manager.h"
#include "battleview/effects/moving_damage_effects.h"
#include "battleview/worlds/world_battle_result.h"
#include "battleview/worlds/world_battle_view.h"
#include "engine/scene/game_object.h"
#include "framework/text/text_manager.h"
#include "game/battle/hero.h"
#include "game/battle/unit_view_port.h"
#include "game/core/zr_resource.h"
#include "ui/popup/toast_popup.h"

namespace battleview {

namespace {

// The resource types of the hero pieces, the captain's included.
constexpr int32_t kFirstHeroPiece = 18;
// Both ends are inclusive: types 18 and 83 count as pieces, 17 and 84 do not.
constexpr int32_t kLastHeroPiece = 83;
// "{0}" the hero's name, "{1}" the pieces taken.
constexpr const char* kHeroPieceTakenKey = "ExchangeResult1";

// Any map but Second lands in slot 0, so the index stays within the two entries of m_jobs.
size_t SlotOf(game::WorldMap map) {
    return map == game::WorldMap::Second ? 1 : 0;
}

// Null while the map has no controller, so callers test the result first.
WorldBattleViewController* View(game::WorldMap map) {
    return WorldBattleViewController::Of(map);
}

// The map's screen while it shows: the units stand in it only then.
WorldBattleViewController* Shown(game::WorldMap map) {
    WorldBattleViewController* view = View(map);
    return view != nullptr && view->gameObject()->ActiveInHierarchy() ? view : nullptr;
}

// Drawn over the battle's figures, as the effect panel is.
constexpr const char* kOverFigures = "OverVillageEffect";

// An effect copy under the unit's figure (behind it unless given a layer of its own), destroyed
// when the last hold on it goes; a handle that draws nothing when no copy could be made.
std::shared_ptr<void> HeldEffect(game::EffectType type, game::UnitViewPort* unit,
                                 const std::optional<std::string>& sortingLayer = std::nullopt) {
    engine::Transform* under = unit != nullptr ? unit->ViewTransform() : nullptr;
    engine::GameObject* effect =
        under != nullptr ? EffectManager::Make(type, {}, under, sortingLayer) : nullptr;
    if (effect == nullptr) {
        return std::make_shared<int>(0);
    }
    // The handle owns a heap-made Ref, not the object itself. A null Get() means there is no
    // object left to destroy, and then just the Ref is freed.
    return std::shared_ptr<void>(new engine::Ref<engine::GameObject>(effect), [](void* held) {
        auto* ref = static_cast<engine::Ref<engine::GameObject>*>(held);
        if (engine::GameObject* object = ref->Get()) {
            engine::Destroy(object);
        }
        delete ref;
    });
}

}  // namespace

engine::Transform* WorldBattleViews::EffectPanel(game::WorldMap map) {
    WorldBattleViewController* view = View(map);
    return view != nullptr ? view->EffectPanel.Get() : nullptr;
}

engine::Transform* WorldBattleViews::AimOf(game::UnitViewPort& view) {
    return view.ViewTransform();
}

// Goes through View, so a hidden screen's gauge is updated too.
void WorldBattleViews::SetHPGauge(game::WorldMap map, bool heroes, int64_t max, int64_t current) {
    WorldBattleViewController* view = View(map);
    if (view == nullptr) {
        return;
    }
    if (TrainingTowerHPGuage* gauge = (heroes ? view->HeroHPGuage : view->EnemyHPGuage).Get()) {
        gauge->Set(max, current);
    }
}

void WorldBattleViews::ShowDamage(game::WorldMap map, int64_t shown, bool isCritical, bool onMonster,
                                  game::UnitViewPort* target, game::PetAttackType pet) {
    engine::Transform* guide = target != nullptr ? target->ViewTransform() : nullptr;
    if (guide != nullptr) {
        // The flag goes in inverted: a hit on a monster passes false.
        WorldBattleDamageEffect::Show(shown, isCritical, !onMonster, EffectPanel(map), guide, pet);
    }
}

void WorldBattleViews::ShowResult(game::WorldMap map, bool win) {
    WorldBattleViewController* view = View(map);
    if (view != nullptr && view->Result) {
        view->Result->Show(win);
    }
}

bool WorldBattleViews::OfferNextBattle(int32_t stage, float /*seconds*/) {
    WorldBattleViewController* view = View(game::WorldMap::Second);
    // Null when there is no screen, no result, or a result of another type; each of these answers
    // false below.
    auto* result = view != nullptr ? dynamic_cast<SecondWorldBattleResult*>(view->Result.Get()) : nullptr;
    // Nothing is started here, the method just answers. With the result visible and repeatable and
    // NextStage() at 12, stage 12 gives true and stage 13 false.
    return result != nullptr && result->gameObject()->ActiveInHierarchy() && result->CanDoRepeat() &&
           result->NextStage() == stage;
}

void WorldBattleViews::SetScheduledJob(game::WorldMap map, std::function<void()> job) {
    // A job still waiting in the slot is dropped without being run.
    m_jobs[SlotOf(map)] = std::move(job);
}

std::function<void()> WorldBattleViews::TakeScheduledJob(game::WorldMap map) {
    std::function<void()> job = std::move(m_jobs[SlotOf(map)]);
    // A moved-from std::function has an unspecified state, so the slot is cleared explicitly and a
    // second take returns an empty function. Clearing before the caller runs the job also keeps a
    // new job that it may schedule.
    m_jobs[SlotOf(map)] = nullptr;
    return job;
}

void WorldBattleViews::ShowRewardTaken(int32_t /*kind*/, int32_t resourceType, int64_t amount) {
    if (resourceType >= kFirstHeroPiece && resourceType <= kLastHeroPiece) {
        const game::ZrResource piece(static_cast<game::ZrResource::Types>(resourceType), amount);
        // A piece that yields no hero falls through to the plain message below.
        if (const std::shared_ptr<game::Hero> hero = piece.ToHero()) {
            ui::ToastPopup::ShowRaw(framework::TextManager::Get(kHeroPieceTakenKey, {hero->Name(), amount}));
            return;
        }
    }
    ui::ToastPopup::Show("RewardTakenCompleted");
}

void WorldBattleViews::ShowBossEffect() {
    WorldBattleViewController* view = Shown(game::WorldMap::Second);
    if (view != nullptr && view->BossEffect) {
        view->BossEffect->ShowEffect();
    }
}

std::shared_ptr<void> WorldBattleViews::MakeStunEffect(game::UnitViewPort* hero) {
    // The caller must keep the handle for as long as the stun should show, since dropping the last
    // copy destroys the effect.
    return HeldEffect(game::EffectType::Stun, hero, kOverFigures);
}

std::shared_ptr<void> WorldBattleViews::MakeEnemyAura(game::UnitViewPort* monster) {
    return HeldEffect(game::EffectType::SecondWorldEnemyAura, monster);
}

engine::Vector3 WorldBattleViews::HeroPosition(game::WorldMap map, int32_t group, int32_t n, int32_t i) {
    WorldBattleViewController* view = Shown(map);
    if (view == nullptr || !view->HeroPositionGuide) {
        // The qualified call reaches the base port's own formation; an unqualified one would come
        // back to this override and recurse without end.
        return WorldBattleViewPort::HeroPosition(map, group, n, i);
    }
    return view->HeroPositionGuide->GetPosition(group, n, i);
}

engine::Vector3 WorldBattleViews::EnemyPosition(game::WorldMap map, int32_t i, int32_t t) {
    WorldBattleViewController* view = Shown(map);
    if (view == nullptr || !view->EnemyPositionGuide) {
        return WorldBattleViewPort::EnemyPosition(map, i, t);
    }
    return view->EnemyPositionGuide->GetPosition(i, t);
}

engine::Vector3 WorldBattleViews::BossPosition() {
    WorldBattleViewController* view = Shown(game::WorldMap::Second);
    if (view == nullptr || !view->BossPosition) {
        return WorldBattleViewPort::BossPosition();
    }
    // A local position, relative to the marker's own parent.
    return view->BossPosition->LocalPosition();
}

engine::Transform* WorldBattleViews::UnitParent(game::WorldMap map) {
    WorldBattleViewController* view = Shown(map);
    // The same conditions as in HeroPosition, so guide positions and the guide's parent are used
    // together or not at all.
    return view != nullptr && view->HeroPositionGuide ? view->HeroPositionGuide->Parent() : nullptr;
}

}  // namespace battleview
