/*
 * Passes the battle model's calls on to the raid screen, which is looked up at each call instead
 * of being stored, so a screen that comes or goes between calls is noticed. Without a screen,
 * questions are answered with null or a zero vector, and notifications other than ShowResult are
 * dropped. The outcome of posting the score goes straight to the screen's result panel.
 */
#include "battleview/raid/raid_view_port.h"

#include <utility>

#include "battleview/effects/moving_damage_effects.h"
#include "battleview/effects/phase_banners.h"
#include "battleview/raid/world_raid_battle_view.h"
#include "battleview/raid/world_raid_result.h"
#include "game/battle/unit_view_port.h"

namespace battleview {

namespace {

WorldRaidBattleViewController* Screen() {
    return WorldRaidBattleViewController::Instance();
}

// Null both without a screen and when the screen has no result panel, so an answer that arrives
// late is ignored.
WorldRaidResult* ResultPanel() {
    WorldRaidBattleViewController* screen = Screen();
    return screen != nullptr ? screen->Result.Get() : nullptr;
}

}  // namespace

engine::Transform* RaidBattleViews::EffectPanel() {
    WorldRaidBattleViewController* screen = Screen();
    return screen != nullptr ? screen->EffectPanel.Get() : nullptr;
}

engine::Transform* RaidBattleViews::MonsterPosition() {
    WorldRaidBattleViewController* screen = Screen();
    return screen != nullptr && screen->MonsterPosition ? screen->MonsterPosition->transform() : nullptr;
}

engine::Vector3 RaidBattleViews::MonsterHitZoneRandomOffset(int32_t attackRange) {
    WorldRaidBattleViewController* screen = Screen();
    return screen != nullptr ? screen->MonsterHitZoneRandomOffset(attackRange) : engine::Vector3{};
}

std::shared_ptr<game::RaidAttackEffect> RaidBattleViews::DragonAttackEffect(game::RaidType type) {
    WorldRaidBattleViewController* screen = Screen();
    // As an unsigned value a negative type would become huge, so the one comparison with the
    // array's size rejects both ends.
    const auto kind = static_cast<size_t>(type);
    if (screen == nullptr || kind >= screen->DragonAttackEffect.size()) {
        return nullptr;
    }
    return screen->DragonAttackEffect[kind];
}

void RaidBattleViews::ShowDamage(int64_t damage, bool isCritical, bool fromHero, engine::Transform* at,
                                 game::PetAttackType pet) {
    // The effect is shown through a static call, but it is the screen's EnterBattle that gives it
    // an effect panel, hence the test for a screen.
    if (at != nullptr && Screen() != nullptr) {
        RaidDamageEffect::Show(damage, isCritical, fromHero, at, pet);
    }
}

void RaidBattleViews::ShowMiss(game::UnitViewPort* at) {
    if (at != nullptr && Screen() != nullptr) {
        if (engine::Transform* view = at->ViewTransform()) {
            RaidMissEffect::Show(view);
        }
    }
}

void RaidBattleViews::UpdateScore(int64_t score) {
    if (WorldRaidBattleViewController* screen = Screen()) {
        screen->UpdateScore(score);
    }
}

void RaidBattleViews::ShowPhase(int32_t phase) {
    if (Screen() != nullptr) {
        RaidPhaseEffect::Show(phase);
    }
}

void RaidBattleViews::UpdatePhase() {
    if (WorldRaidBattleViewController* screen = Screen()) {
        screen->UpdatePhase();
    }
}

void RaidBattleViews::ShowResult(std::function<void()> postScore) {
    if (WorldRaidBattleViewController* screen = Screen()) {
        screen->ShowResult(std::move(postScore));
    } else {
        // This notification carries the callback that posts the score, so it is handed to the base
        // port instead of being dropped.
        RaidBattleViewPort::ShowResult(std::move(postScore));
    }
}

void RaidBattleViews::ShowScorePosted(const game::RaidScorePosted& posted) {
    if (WorldRaidResult* result = ResultPanel()) {
        result->ShowScorePosted(posted);
    }
}

void RaidBattleViews::ShowScorePostFailed() {
    if (WorldRaidResult* result = ResultPanel()) {
        result->ShowScorePostFailed();
    }
}

}  // namespace battleview
