#pragma once
// The dungeon's rank banner on the village-and-dungeon screen: the rankings show a change at
// once (DoShow); the banner slides in, pulses its rank line, stays until 3 s of real time after
// the pulse began and slides back out. A change during a run rewrites the line: while sliding in
// the slide goes on, while pulsing or staying the pulse (and the stay) starts again, and while
// sliding out it slides in again from the start.

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"

namespace screens {

class DungeonRankBanner : public engine::Behaviour {
public:
    enum class State : int32_t { Hidden = 0, Appearing = 1, RankingTween = 2, Waiting = 3, Hiding = 4 };

    // Real seconds the banner stays after its pulse began (once the pulse has ended).
    static constexpr double kStaySeconds = 3.0;

    // Set in the layout; the tweens' finishes call the operations of their names.
    engine::Ref<engine::TweenPosition> AppearTween;
    engine::Ref<engine::TweenScale> RankingTween;
    engine::Ref<engine::GameObject> BGPanel;
    engine::Ref<engine::Label> Rank;

    static DungeonRankBanner* Instance() { return s_instance.Get(); }
    // Starts or refreshes the dungeon's banner; nothing before it exists.
    static void DoShow(int32_t rank, int32_t diff);
    void AppearTweenFinished();
    void RankingTweenFinished() { m_state = State::Waiting; }

    State CurrentState() const { return m_state; }
    int32_t ShownRank() const { return m_rank; }
    int32_t ShownDiff() const { return m_diff; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Refresh(int32_t rank, int32_t diff);
    void WriteLine();
    void Pulse();

    State m_state = State::Hidden;
    double m_waitingTime = 0.0;
    int32_t m_rank = 0;
    int32_t m_diff = 0;
    static inline engine::Ref<DungeonRankBanner> s_instance;
};

}  // namespace screens
