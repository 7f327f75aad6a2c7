/*
 * Runs the store-upgrade battle's screen from entry to exit. EnterBattle registers the screen,
 * clears what the last battle left, then lets the model prepare, place and start. From there the
 * port finds the screen through Instance() and asks it to redraw, and the HP figures are read from
 * the model at that moment. The OK button and a confirmed give-up both end in exitStoreUpgrade.
 */
#include "battleview/storeupgrade/store_upgrade_battle_view.h"

#include "battleview/effects/moving_damage_effects.h"
#include "battleview/formations/store_upgrade_positions.h"
#include "battleview/towers/tower_battle_view.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "framework/util/util.h"
#include "game/battle/common/battle_model.h"
#include "game/battle/storeupgrade/store_upgrade_battle_model.h"
#include "ui/root/screen_changes.h"

namespace battleview {

namespace {

constexpr const char* kAskGiveUpKey = "AskGiveUpBattle";

// Empty until the first EnterBattle and overwritten by later ones; leaving a battle does not clear
// it here.
engine::Ref<StoreUpgradeBattleViewController>& Entered() {
    static engine::Ref<StoreUpgradeBattleViewController> entered;
    return entered;
}

game::StoreUpgradeBattleModel& Model() {
    return game::BattleModel::StoreUpgrade();
}

}  // namespace

void StoreUpgradeBattleViewResult::Show(int32_t souls) {
    gameObject()->SetActive(true);
    if (SoulStone) {
        SoulStone->SetText(framework::Util::ToAmountString(souls));
    }
}

void StoreUpgradeBattleViewResult::OnTouchOK() {
    ui::ScreenChanges::Instance().exitStoreUpgrade();
}

StoreUpgradeBattleViewController* StoreUpgradeBattleViewController::Instance() {
    return Entered().Get();
}

void StoreUpgradeBattleViewController::Start() {
    UpdateHeroHP();
    UpdateEnemyHP();
}

void StoreUpgradeBattleViewController::EnterBattle(game::StoreUpgradeProgress& progress) {
    // Registered before the model is touched, because the port reaches the screen only through
    // Instance(); on a first entry, anything pushed during preparation would otherwise be dropped.
    Entered() = this;
    gameObject()->SetActive(true);
    // The panel is still active from an earlier battle's Show, so it is hidden again here.
    if (Result) {
        Result->gameObject()->SetActive(false);
    }
    StoreUpgradeBattleDamageEffect::EffectPanel() = EffectPanel;
    for (const engine::Ref<TrainingTowerHPGuage>& gauge : {AlliesHP, EnemyHP}) {
        if (gauge) {
            gauge->SetMax();
        }
    }
    game::StoreUpgradeBattleModel& model = Model();
    // A refused stage returns before placing and starting, leaving only the result panel with its
    // OK button as the way out.
    if (!model.PrepareStage(progress)) {
        ShowResult(0);
        return;
    }
    // Both sides are placed before StartBattle, so the battle does not begin with units lacking
    // their places.
    model.PlaceEnemy(MonsterPosition.Get());
    if (PositionHelper) {
        model.PlaceHeros(*PositionHelper);
    }
    model.StartBattle();
}

void StoreUpgradeBattleViewController::UpdateHeroHP() {
    if (AlliesHP) {
        AlliesHP->Set(Model().HeroHPMax(), Model().HeroHP());
    }
}

void StoreUpgradeBattleViewController::UpdateEnemyHP() {
    if (EnemyHP) {
        EnemyHP->Set(Model().EnemyHPMax(), Model().EnemyHP());
    }
    if (EnemyProgress) {
        EnemyProgress->SetText(EnemyProgressText(Model().EnemyHP(), Model().EnemyHPMax()));
    }
}

std::string StoreUpgradeBattleViewController::EnemyProgressText(int64_t hp, int64_t maxHP) {
    // The casts keep the fraction: 250 of 1000 HP gives 25.0%, where integer division would give
    // 0. A maximum of zero or less skips the division.
    const double percent = maxHP > 0 ? static_cast<double>(hp) / static_cast<double>(maxHP) * 100.0 : 0.0;
    return engine::Format("{0:#,##0.0}%", percent);
}

void StoreUpgradeBattleViewController::ShowResult(int32_t souls) {
    if (Result) {
        Result->Show(souls);
    }
}

void StoreUpgradeBattleViewController::OnTouchExitBattle() {
    if (!Model().IsPlaying()) {
        return;
    }
    // The action captures nothing and looks the model up when it runs, so it does not depend on
    // this screen object. The battle is stopped before the screen change is asked for.
    AskExitBattle(kAskGiveUpKey, m_askingExit, [] {
        Model().StopBattle();
        ui::ScreenChanges::Instance().exitStoreUpgrade();
    });
}

void StoreUpgradeBattleViewController::FitBackground(engine::Transform* target, float screenRatio) {
    if (!BG || screenRatio >= kWideScreen) {
        return;
    }
    engine::Sprite& bg = *BG;
    bg.ResetAnchors();
    bg.MakePixelPerfect();
    // Read after MakePixelPerfect, so the ratio comes from the size that call leaves and not from
    // the 1280 x 720 set by the layout.
    bg.aspectRatio = static_cast<float>(bg.Width()) / static_cast<float>(bg.Height());
    bg.keepAspectRatio = engine::KeepAspect::BasedOnHeight;
    // The anchors reach 130 below and 330 above the target: a target 720 high gives a background
    // 1180 high, its centre 100 above the target's.
    bg.bottomAnchor.Set(target, 0.0f, -kOverhangBelow);
    bg.topAnchor.Set(target, 1.0f, kOverhangAbove);
    bg.UpdateAnchors();
}

}  // namespace battleview
