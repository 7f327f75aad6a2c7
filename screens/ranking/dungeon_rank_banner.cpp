/*
 * Runs the dungeon's rank banner as a state machine: Hidden, Appearing, RankingTween, Waiting,
 * Hiding and back to Hidden. Refresh starts it or updates a run, the tweens' finishes move it on,
 * and LateUpdate ends the stay.
 */
#include "screens/ranking/dungeon_rank_banner.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "screens/ranking/rank_banner_line.h"

namespace screens {

void DungeonRankBanner::Awake() {
    m_state = State::Hidden;
    if (BGPanel) {
        BGPanel->SetActive(false);
    }
    s_instance = this;
}

void DungeonRankBanner::OnDestroy() {
    // Clears the registration only if it is still this banner's, so a newer banner that has taken
    // over stays reachable.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void DungeonRankBanner::DoShow(int32_t rank, int32_t diff) {
    if (DungeonRankBanner* banner = Instance()) {
        banner->Refresh(rank, diff);
    }
}

void DungeonRankBanner::Refresh(int32_t rank, int32_t diff) {
    m_rank = rank;
    m_diff = diff;
    switch (m_state) {
        case State::Hidden:
        case State::Hiding:
            if (BGPanel) {
                BGPanel->SetActive(true);
            }
            if (engine::TweenPosition* slide = AppearTween.Get()) {
                slide->SetEnabled(true);
                // A banner caught while sliding out is part of the way across, so both its
                // position and the tween's progress go back to the start.
                slide->transform()->SetLocalPosition(slide->from);
                slide->SetTweenFactor(0.0f);
                slide->PlayForward();
            }
            if (engine::TweenScale* pulse = RankingTween.Get()) {
                pulse->transform()->SetLocalScale(engine::Vector3::One());
            }
            WriteLine();
            m_state = State::Appearing;
            break;
        case State::Appearing:
            WriteLine();
            break;
        case State::RankingTween:
        case State::Waiting:
            WriteLine();
            Pulse();
            break;
    }
}

void DungeonRankBanner::WriteLine() {
    if (Rank) {
        Rank->SetText(RankBannerLine(m_rank, m_diff));
    }
}

void DungeonRankBanner::Pulse() {
    if (engine::TweenScale* pulse = RankingTween.Get()) {
        pulse->SetEnabled(true);
        pulse->ResetToBeginning();
        pulse->transform()->SetLocalScale(engine::Vector3::One());
        pulse->PlayForward();
    }
    m_state = State::RankingTween;
    // The stay is timed from the start of the pulse: a 0.45 s pulse leaves about 2.55 s of
    // waiting. A new change restarts both.
    m_waitingTime = engine::Time::RealtimeSinceStartup();
}

// The slide uses this one finish for both directions, and the state tells them apart.
void DungeonRankBanner::AppearTweenFinished() {
    if (m_state == State::Hiding) {
        if (BGPanel) {
            BGPanel->SetActive(false);
        }
        m_state = State::Hidden;
    } else if (m_state == State::Appearing) {
        Pulse();
    }
}

void DungeonRankBanner::LateUpdate() {
    if (m_state != State::Waiting || engine::Time::RealtimeSinceStartup() - m_waitingTime <= kStaySeconds) {
        return;
    }
    if (engine::TweenPosition* slide = AppearTween.Get()) {
        slide->PlayReverse();
    }
    // Set so that the end of the reversed slide hides the panel instead of starting another pulse.
    m_state = State::Hiding;
}

}  // namespace screens
