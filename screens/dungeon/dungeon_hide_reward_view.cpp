/*
 * Fills the banner from the static totals of the hidden-reward model and slides it in, then slides
 * it out by running the same tween in reverse. Show finds the scene's view through s_instance, so
 * it does nothing before Start has run.
 */
#include "screens/dungeon/dungeon_hide_reward_view.h"

#include "framework/util/util.h"
#include "game/battle/dungeon/dungeon_hide_reward_model.h"

namespace screens {

void DungeonHideRewardView::Start() {
    s_instance = this;
    if (Panel) {
        Panel->SetActive(false);
    }
}

void DungeonHideRewardView::OnDestroy() {
    // Another view may have taken the slot since, and its entry must stay.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void DungeonHideRewardView::Show() {
    DungeonHideRewardView* view = Instance();
    if (view == nullptr || !game::DungeonHideRewardModel::HasReward) {
        return;
    }
    view->DoShow();
}

void DungeonHideRewardView::DoShow() {
    using Model = game::DungeonHideRewardModel;
    if (Panel) {
        Panel->SetActive(true);
    }
    if (engine::TweenPosition* tween = Tween.Get()) {
        tween->transform()->SetLocalPosition(tween->from);
        tween->SetTweenFactor(0.0f);
        tween->SetEnabled(true);
        tween->PlayForward();
    }
    const auto show = [](const engine::Ref<engine::Label>& label, int64_t amount) {
        if (label) {
            label->SetText(framework::Util::ToAmountString(amount));
        }
    };
    show(Gold, Model::Gold.Value());
    show(Piece, Model::Pieces.Value());
    show(Key, Model::TowerKey.Value());
    show(Ticket, Model::RaidTicket.Value());
    m_isHiding = false;
}

void DungeonHideRewardView::OnTouchClose() {
    if (engine::TweenPosition* tween = Tween.Get()) {
        tween->SetTweenFactor(1.0f);
        tween->SetEnabled(true);
        tween->PlayReverse();
    }
    m_isHiding = true;
}

// Called at the end of either direction; m_isHiding tells a finished slide-out from a slide-in,
// which must leave the panel up.
void DungeonHideRewardView::TweenFinished() {
    if (m_isHiding && Panel) {
        Panel->SetActive(false);
    }
}

}  // namespace screens
