/*
 * Carries the battle models' calls to whichever tower screen is registered at that moment. The
 * screen is looked up on every call and never stored, so screens may come and go between calls.
 * The challenge and hard towers are found by mode and the war tower through its single instance.
 * Results go through ResultOf, which also hides the exit button, and TowerViewPorts installs both
 * port objects when it awakes.
 */
#include "battleview/towers/tower_view_ports.h"

#include "battleview/effects/effect_manager.h"
#include "battleview/effects/tower_damage_effect.h"
#include "battleview/towers/tower_battle_result.h"
#include "battleview/towers/tower_battle_view.h"
#include "battleview/towers/war_tower_battle_view.h"
#include "engine/scene/game_object.h"
#include "game/battle/towers/challenge_tower_model.h"
#include "game/battle/towers/hard_tower_model.h"
#include "game/battle/towers/tower_battle_base.h"
#include "game/battle/unit_view_port.h"

namespace battleview {

namespace {

// An enemy's aura: the effect copy under its figure, destroyed with the handle's Destroy.
class TowerAura : public game::TowerEffectObject {
public:
    // Nothing here calls Destroy when the handle is merely dropped, so its holder has to do it to
    // remove the effect.
    explicit TowerAura(engine::GameObject* effect) : m_effect(effect) {}
    void Destroy() override {
        if (engine::GameObject* effect = m_effect.Get()) {
            engine::Destroy(effect);
        }
        // Cleared so that a second Destroy finds nothing and does nothing.
        m_effect = nullptr;
    }

private:
    engine::Ref<engine::GameObject> m_effect;
};

// Finds the mode's result panel as a T and, on the way, hides the exit button through ShowResult,
// so call it only once the battle has an outcome. Null when there is no screen, when Result is
// empty or when the panel is of another type; in the last two cases the button is hidden all the
// same.
template <typename T>
T* ResultOf(game::TowerMode mode) {
    TowerBattleViewController* view = TowerBattleViewController::Of(mode);
    if (view == nullptr) {
        return nullptr;
    }
    view->ShowResult();
    return dynamic_cast<T*>(view->Result.Get());
}

engine::Transform* ViewTransformOf(game::UnitViewPort* at) {
    return at != nullptr ? at->ViewTransform() : nullptr;
}

// A hit's number at the hit unit's figure, inside the panel.
void ShowNumber(int64_t shown, bool isCritical, bool fromEnemy, game::UnitViewPort* at,
                engine::Transform* panel, game::PetAttackType pet) {
    // A unit that is null or has no figure gives the number no place to appear, so the hit is not
    // drawn.
    if (engine::Transform* guide = ViewTransformOf(at)) {
        TowerDamageEffect::Show(shown, isCritical, fromEnemy, guide, panel, pet);
    }
}

}  // namespace

engine::Transform* TowerBattleViews::EffectPanel(game::TowerMode mode) {
    TowerBattleViewController* view = TowerBattleViewController::Of(mode);
    return view != nullptr ? view->EffectPanel.Get() : nullptr;
}

void TowerBattleViews::RefreshPhase(game::TowerMode mode) {
    if (TowerBattleViewController* view = TowerBattleViewController::Of(mode)) {
        view->UpdatePhasePanel();
    }
}

void TowerBattleViews::RefreshHeroHP(game::TowerMode mode) {
    if (TowerBattleViewController* view = TowerBattleViewController::Of(mode)) {
        view->UpdateHeroHP();
    }
}

void TowerBattleViews::RefreshEnemyHP(game::TowerMode mode) {
    if (TowerBattleViewController* view = TowerBattleViewController::Of(mode)) {
        view->UpdateEnemyHP();
    }
}

void TowerBattleViews::HideRepeatAndAuto(game::TowerMode mode) {
    if (TowerBattleViewController* view = TowerBattleViewController::Of(mode)) {
        view->HideRepeatAndAuto();
    }
}

// Returns null when the enemy has no figure or no effect could be made, so the caller must check
// the handle before using it.
std::shared_ptr<game::TowerEffectObject> TowerBattleViews::MakeEnemyAura(game::UnitViewPort* enemy) {
    engine::Transform* under = ViewTransformOf(enemy);
    if (under == nullptr) {
        return nullptr;
    }
    engine::GameObject* effect = EffectManager::Make(game::EffectType::TowerEnemyAura, {}, under);
    return effect != nullptr ? std::make_shared<TowerAura>(effect) : nullptr;
}

// The number goes into the panel the caller passes; no screen is looked up here.
void TowerBattleViews::ShowDamage(int64_t shown, bool isCritical, bool fromEnemy, game::UnitViewPort* at,
                                  engine::Transform* panel, game::PetAttackType pet) {
    ShowNumber(shown, isCritical, fromEnemy, at, panel, pet);
}

void TowerBattleViews::ChallengeWin(const game::ChallengeTowerDataRow& row, bool isFirstClear, int32_t runes,
                                    std::function<void()> earnReward) {
    auto* result = ResultOf<TrainingTowerBattleResult>(game::TowerMode::Challenge);
    if (result == nullptr) {
        // No panel to pay through: the reward is still the player's.
        TowerBattleViewPort::ChallengeWin(row, isFirstClear, runes, std::move(earnReward));
        return;
    }
    // From here the panel holds the only way to the reward, as earnReward is not run in this
    // method.
    result->Win(row, isFirstClear, runes, earnReward);
}

// Takes no payout callback, unlike ChallengeWin: the book and the reward are handed to the panel,
// and without a panel the call ends there.
void TowerBattleViews::HardWin(const game::HardTowerDataRow& row, bool isFirstClear,
                               const game::HeroSkillBook& book, const game::ZrResource& reward) {
    if (auto* result = ResultOf<HardTowerBattleResult>(game::TowerMode::Hard)) {
        result->Win(row, isFirstClear, book, reward);
    }
}

void TowerBattleViews::Lose(game::TowerMode mode, bool isFirstTime) {
    TowerBattleViewController* view = TowerBattleViewController::Of(mode);
    if (view == nullptr) {
        return;
    }
    // The port passes only the mode, so the lost floor is read from the model. It has to be the
    // floor just fought, which means the model may not move on before this call.
    const int32_t floor = view->Model().CurrentFloor();
    if (mode == game::TowerMode::Hard) {
        auto* result = ResultOf<HardTowerBattleResult>(mode);
        // The panel was fetched first, so the exit button is already hidden even if the floor has
        // no row. Filling the panel needs both the panel and the row.
        if (const game::HardTowerDataRow* row = game::HardTowerModel::GetData(floor); result && row) {
            result->Lose(*row, isFirstTime);
        }
        return;
    }
    auto* result = ResultOf<TrainingTowerBattleResult>(mode);
    if (const game::ChallengeTowerDataRow* row = game::ChallengeTowerModel::GetData(floor); result && row) {
        result->Lose(*row, isFirstTime);
    }
}

engine::Transform* WarTowerBattleViews::EffectPanel() {
    WarTowerBattleViewController* view = WarTowerBattleViewController::Instance();
    return view != nullptr ? view->EffectPanel.Get() : nullptr;
}

void WarTowerBattleViews::RefreshHeroHP() {
    if (WarTowerBattleViewController* view = WarTowerBattleViewController::Instance()) {
        view->UpdateHeroHP();
    }
}

void WarTowerBattleViews::RefreshEnemyHP() {
    if (WarTowerBattleViewController* view = WarTowerBattleViewController::Instance()) {
        view->UpdateEnemyHP();
    }
}

void WarTowerBattleViews::ResetCamera() {
    WarTowerBattleViewController* view = WarTowerBattleViewController::Instance();
    if (view != nullptr && view->CameraWork) {
        view->CameraWork->ResetCamera();
    }
}

void WarTowerBattleViews::SetNewPos(game::UnitViewPort& target) {
    WarTowerBattleViewController* view = WarTowerBattleViewController::Instance();
    engine::Transform* figure = target.ViewTransform();
    // The target is a reference and needs no check, but its figure can be missing; then the camera
    // stays where it is. The position passed on is in world space, which the camera work converts
    // itself.
    if (view != nullptr && view->CameraWork && figure != nullptr) {
        view->CameraWork->SetNewPos(figure->Position());
    }
}

void WarTowerBattleViews::ShowDamage(int64_t shown, bool isCritical, bool fromEnemy, game::UnitViewPort* at,
                                     engine::Transform* panel, game::PetAttackType pet) {
    ShowNumber(shown, isCritical, fromEnemy, at, panel, pet);
}

// The reward argument is not used, because the panel takes both of its amounts from the row.
void WarTowerBattleViews::Win(const game::WarTowerDataRow& row, bool isFirstClear, int32_t /*reward*/) {
    if (WarTowerBattleViewController* view = WarTowerBattleViewController::Instance()) {
        view->Win(row, isFirstClear);
    }
}

// Neither argument is used: a lost war tower battle shows the same zero rewards on every floor.
void WarTowerBattleViews::Lose(const game::WarTowerDataRow& /*row*/, bool /*isCurrentFloor*/) {
    if (WarTowerBattleViewController* view = WarTowerBattleViewController::Instance()) {
        view->Lose();
    }
}

// The handles are kept in m_installed, which is declared after the two view objects. Members are
// destroyed in reverse order, so the handles go while the views they were issued for still exist;
// keep that order.
void TowerViewPorts::Awake() {
    m_installed += game::TowerBattleViewPort::Install(m_towers);
    m_installed += game::WarTowerBattleViewPort::Install(m_warTower);
}

}  // namespace battleview
