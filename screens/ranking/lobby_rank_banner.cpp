/*
 * Plays the lobbies' rank banner as a chain in which each tween's finish starts the next: grow in,
 * pulse, climb away, then Hide. Hide also serves to break off a run, and it restores the pose that
 * the next Show starts from.
 */
#include "screens/ranking/lobby_rank_banner.h"

#include "engine/scene/game_object.h"
#include "screens/ranking/rank_banner_line.h"

namespace screens {

void LobbyRankBanner::Show(int32_t rank, int32_t diff) {
    m_rank = rank;
    m_diff = diff;
    gameObject()->SetActive(true);
    if (engine::TweenScale* appear = AppearTween.Get()) {
        appear->SetEnabled(true);
    }
    if (engine::TweenScale* pulse = RankingTween.Get()) {
        pulse->transform()->SetLocalScale(engine::Vector3::One());
    }
    if (Rank) {
        Rank->SetText(RankBannerLine(m_rank, m_diff));
    }
}

void LobbyRankBanner::AppearTweenFinished() {
    if (engine::TweenScale* pulse = RankingTween.Get()) {
        pulse->SetEnabled(true);
        pulse->ResetToBeginning();
        pulse->transform()->SetLocalScale(engine::Vector3::One());
        pulse->PlayForward();
    }
}

void LobbyRankBanner::RankingTweenFinished() {
    if (engine::TweenPosition* climb = ClimbingTween.Get()) {
        climb->SetEnabled(true);
        climb->ResetToBeginning();
        climb->PlayForward();
    }
}

void LobbyRankBanner::Hide() {
    engine::TweenScale* appear = AppearTween.Get();
    engine::TweenPosition* climb = ClimbingTween.Get();
    for (engine::Tweener* tween :
         {static_cast<engine::Tweener*>(appear), static_cast<engine::Tweener*>(RankingTween.Get()),
          static_cast<engine::Tweener*>(climb)}) {
        if (tween != nullptr) {
            tween->SetEnabled(false);
        }
    }
    gameObject()->SetActive(false);
    if (BGPanel) {
        // The climb leaves the panel above its place; without this the next banner would grow in
        // up there.
        if (climb != nullptr) {
            BGPanel->transform()->SetLocalPosition(climb->from);
        }
        if (appear != nullptr) {
            BGPanel->transform()->SetLocalScale(appear->from);
        }
    }
    // Show only enables this tween, so it must be left rewound here for the next run to grow in
    // from the start. It is switched off again last, to wait for that Show.
    if (appear != nullptr) {
        appear->transform()->SetLocalScale(appear->from);
        appear->ResetToBeginning();
        appear->SetEnabled(false);
    }
}

}  // namespace screens
