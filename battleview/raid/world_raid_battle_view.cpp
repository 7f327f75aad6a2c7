/*
 * Runs the raid's battle screen between the player and the battle model. EnterBattle prepares the
 * model, places heroes and dragon and resets the labels; LetsStartBattle then starts the fight.
 * During the fight the remaining time is read from the model each frame, while score and phase are
 * pushed in from outside. The battle ends either through ShowResult, which opens the result panel,
 * or through ExitBattle, which stops the model and leaves. Widget references are optional and are
 * tested before use.
 */
#include "battleview/raid/world_raid_battle_view.h"

#include <utility>

#include "battleview/effects/moving_damage_effects.h"
#include "battleview/effects/pet_effect.h"
#include "battleview/formations/raid_hero_grid.h"
#include "battleview/raid/world_raid_result.h"
#include "battleview/towers/tower_battle_view.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "framework/util/util.h"
#include "game/balance/common_header.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/raid/raid_phase_model.h"
#include "game/battle/raid/world_raid_battle_model.h"
#include "game/battle/raid/world_raid_model.h"
#include "ui/root/screen_changes.h"

namespace battleview {

namespace {

constexpr const char* kAskExitKey = "AskWillExitRaidBattle";
constexpr int32_t kMeleeRange = 1;

// Holds the screen that Instance() answers with. When the reference no longer resolves, the next
// screen to wake takes its place.
engine::Ref<WorldRaidBattleViewController>& First() {
    static engine::Ref<WorldRaidBattleViewController> first;
    return first;
}

game::WorldRaidBattleModel& Model() {
    return game::BattleModel::Raid();
}

}  // namespace

WorldRaidBattleViewController* WorldRaidBattleViewController::Instance() {
    return First().Get();
}

void WorldRaidBattleViewController::Awake() {
    if (!First()) {
        First() = this;
    }
    if (RepeatMode) {
        // This switch accepts every change, whereas the result panel's switch refuses to turn on
        // without tickets or inventory space.
        RepeatMode->SetCallBack(std::function<bool(bool)>([](bool on) {
            Model().RepeatMode = on;
            return true;
        }));
    }
}

std::string WorldRaidBattleViewController::TimeText(float seconds) {
    return engine::Format("{0:0.00}", seconds);
}

std::string WorldRaidBattleViewController::NextPhaseText(int64_t score) {
    return "Next : " + framework::Util::ToAmountString(score);
}

bool WorldRaidBattleViewController::EnterBattle(int32_t multiplier) {
    game::WorldRaidBattleModel& model = Model();
    // The damage and miss effects are shown through static calls and know no screen, so they are
    // given their panel here, before the battle can produce any.
    RaidDamageEffect::EffectPanel() = EffectPanel;
    RaidMissEffect::EffectPanel() = EffectPanel;
    if (RepeatMode) {
        RepeatMode->gameObject()->SetActive(true);
        RepeatMode->SetValue(model.RepeatMode);
    }
    // A refusal returns before anything is placed or any label is reset. The effect panels and the
    // repeat switch have already been updated by then.
    if (!model.PrepareStage(game::WorldRaidModel::CurrentRaidType(), multiplier)) {
        return false;
    }
    if (CatPositions) {
        model.PlaceHeros(*CatPositions);
    }
    if (MonsterPosition) {
        model.PlaceMonster(*MonsterPosition);
    }
    if (Result) {
        Result->gameObject()->SetActive(false);
    }
    if (Phase) {
        // Phases count from 0 in the model and from 1 on the screen, so this is phase 0, matching
        // the + 1 in UpdatePhase.
        Phase->SetText("1");
    }
    if (RemainTime) {
        // Shows the full battle time until the fight starts, because LateUpdate rewrites the label
        // only while the model is fighting.
        RemainTime->SetText(TimeText(static_cast<float>(game::CommonHeader::Raid().BattleTime.Value())));
    }
    if (TotalScore) {
        TotalScore->SetNumber(0, false);
    }
    if (NextPhaseCondition) {
        NextPhaseCondition->gameObject()->SetActive(true);
        NextPhaseCondition->SetText(NextPhaseText(game::RaidPhaseModel::NextPhaseCondition()));
    }
    if (ExitButton) {
        ExitButton->SetActive(true);
    }
    return true;
}

void WorldRaidBattleViewController::LetsStartBattle() {
    Model().StartBattle();
}

void WorldRaidBattleViewController::CleanUp() {
    if (!EffectPanel) {
        return;
    }
    for (PetEffect* effect : EffectPanel->gameObject()->GetComponentsInChildren<PetEffect>()) {
        effect->TweenFinished();
    }
}

void WorldRaidBattleViewController::LateUpdate() {
    game::WorldRaidBattleModel& model = Model();
    if (model.IsFighting && RemainTime) {
        RemainTime->SetText(TimeText(model.RemainTime()));
    }
}

void WorldRaidBattleViewController::UpdateScore(int64_t score) {
    if (TotalScore) {
        TotalScore->SetNumber(score, true);
    }
}

void WorldRaidBattleViewController::UpdatePhase() {
    if (Phase) {
        Phase->SetText(std::to_string(game::RaidPhaseModel::CurrentPhase() + 1));
    }
    if (!NextPhaseCondition) {
        return;
    }
    const int64_t next = game::RaidPhaseModel::NextPhaseCondition();
    // A negative condition means that there is no further phase to reach, so the line is hidden
    // instead of showing a negative score.
    NextPhaseCondition->gameObject()->SetActive(next >= 0);
    if (next >= 0) {
        NextPhaseCondition->SetText(NextPhaseText(next));
    }
}

// The callback runs on either path: the panel calls it after resetting itself, or it is called
// here when there is no panel or no logger. Losing it would mean that the score is never posted.
void WorldRaidBattleViewController::ShowResult(std::function<void()> postScore) {
    if (RepeatMode) {
        RepeatMode->gameObject()->SetActive(false);
    }
    if (ExitButton) {
        ExitButton->SetActive(false);
    }
    StopAttackEffects();
    const std::shared_ptr<game::WorldRaidBattleLogger>& logger = Model().Logger();
    if (Result && logger) {
        Result->Show(game::WorldRaidModel::CurrentRaidType(), *logger, std::move(postScore));
    } else if (postScore) {
        postScore();
    }
}

void WorldRaidBattleViewController::ExitBattle() {
    // The question may be answered after this screen is gone, so the callback holds a checked
    // reference instead of this. Stopping the model and changing the screen don't depend on the
    // view and happen regardless.
    AskExitBattle(kAskExitKey, m_askingExit, [self = engine::Ref<WorldRaidBattleViewController>(this)] {
        game::WorldRaidBattleModel& model = Model();
        // Repeat is cleared before leaving, so that the mode does not carry over from an abandoned
        // battle.
        model.RepeatMode = false;
        model.StopBattle();
        ui::ScreenChanges::Instance().exitWorldRaidBattle();
        if (self) {
            self->StopAttackEffects();
        }
    });
}

void WorldRaidBattleViewController::StopAttackEffects() {
    for (const std::shared_ptr<game::RaidAttackEffect>& effect : DragonAttackEffect) {
        if (effect) {
            effect->Stop();
        }
    }
}

// With the layout's zone of 220 by 260, a melee hit has x = -110 and others -110 to 109. Only y
// includes the zone's own local position, which is enough because the layout puts the zone at x 0;
// moving it sideways would need the same for x.
engine::Vector3 WorldRaidBattleViewController::MonsterHitZoneRandomOffset(int32_t attackRange) const {
    if (!HitZone) {
        return {};
    }
    const int32_t width = HitZone->Width();
    const int32_t height = HitZone->Height();
    // Drawn for melee hits too, although they don't use it, so each call takes the same number of
    // random draws.
    const int32_t spread = engine::Random::Range(0, width) - width / 2;
    const float y =
        HitZone->transform()->LocalPosition().y + static_cast<float>(engine::Random::Range(0, height));
    const int32_t x = attackRange == kMeleeRange ? -width / 2 : spread;
    return {static_cast<float>(x), y, 0.0f};
}

}  // namespace battleview
