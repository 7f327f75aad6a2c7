/*
 * Passes the battle model's pushes on to the store-upgrade screen. The screen is looked up anew on
 * each call that needs it, so a later battle's screen is picked up without reinstalling the port.
 */
#include "battleview/storeupgrade/store_upgrade_view_port.h"

#include "battleview/effects/earn_labels.h"
#include "battleview/effects/moving_damage_effects.h"
#include "battleview/effects/sprite_missile_view.h"
#include "battleview/storeupgrade/store_upgrade_battle_view.h"
#include "game/battle/unit_view_port.h"

namespace battleview {

namespace {

StoreUpgradeBattleViewController* Screen() {
    return StoreUpgradeBattleViewController::Instance();
}

}  // namespace

// The HP values passed in are ignored: the screen reads both from the model itself, so the model
// must hold the new values before it calls this. The enemy's gauge works the same way.
void StoreUpgradeBattleViews::RefreshHeroGauge(int64_t, int64_t) {
    if (StoreUpgradeBattleViewController* screen = Screen()) {
        screen->UpdateHeroHP();
    }
}

void StoreUpgradeBattleViews::RefreshEnemyGauge(int64_t, int64_t) {
    if (StoreUpgradeBattleViewController* screen = Screen()) {
        screen->UpdateEnemyHP();
    }
}

engine::Transform* StoreUpgradeBattleViews::EffectPanel() {
    StoreUpgradeBattleViewController* screen = Screen();
    return screen != nullptr ? screen->EffectPanel.Get() : nullptr;
}

void StoreUpgradeBattleViews::ShowDamage(int64_t damage, bool isCritical, bool fromEnemy,
                                         game::UnitMissileViewPort* missile, game::UnitViewPort* at,
                                         game::PetAttackType pet) {
    engine::Transform* guide = nullptr;
    // A sprite missile gives the number's place first; with no missile, or one of another kind,
    // the unit hit gives it. If neither is there, no number shows.
    if (auto* sprite = dynamic_cast<SpriteMissileView*>(missile)) {
        guide = sprite->transform();
    } else if (at != nullptr) {
        guide = at->ViewTransform();
    }
    // The screen is checked too, because EnterBattle is what sets the panel the damage effect
    // uses.
    if (guide != nullptr && Screen() != nullptr) {
        StoreUpgradeBattleDamageEffect::Show(damage, isCritical, fromEnemy, guide, pet);
    }
}

// Needs only a place to show at, so unlike the other calls it does not ask for an entered screen.
void StoreUpgradeBattleViews::ShowSoulEarn(engine::Transform* at, int64_t amount) {
    if (at != nullptr) {
        StoreUpgradeSoulEarn::Show(at, amount);
    }
}

void StoreUpgradeBattleViews::ShowResult(int32_t soulStones) {
    if (StoreUpgradeBattleViewController* screen = Screen()) {
        screen->ShowResult(soulStones);
    }
}

}  // namespace battleview
