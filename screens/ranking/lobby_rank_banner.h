#pragma once
// The rank banner of the challenge-tower lobby and of the raid lobby: it lives inactive in its
// lobby, and Show grows it in, pulses its rank line, moves it away and puts it back for the next
// time. A Show while it runs rewrites the line and grows it in again. The rankings keep a change
// for the lobby's next Show, which starts the banner (RankingBanners).

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

namespace screens {

class LobbyRankBanner : public engine::Behaviour {
public:
    // Set in the layout; the tweens' finishes call the operations of their names.
    engine::Ref<engine::TweenScale> AppearTween;
    engine::Ref<engine::TweenScale> RankingTween;
    engine::Ref<engine::TweenPosition> ClimbingTween;
    engine::Ref<engine::GameObject> BGPanel;
    engine::Ref<engine::Label> Rank;

    void Show(int32_t rank, int32_t diff);
    void AppearTweenFinished();
    void RankingTweenFinished();
    void ClimbingTweenFinished() { Hide(); }
    // Stops, hides and resets the banner for the next Show.
    void Hide();

    int32_t ShownRank() const { return m_rank; }
    int32_t ShownDiff() const { return m_diff; }

private:
    int32_t m_rank = 0;
    int32_t m_diff = 0;
};

}  // namespace screens
