#pragma once
// Base of the main scene's views that build themselves from the loaded game data before play
// starts. Each registers itself when created, under a running id that is never reused; once the
// models are loaded PrepareAll starts every registered view's prepare routine, whose last step
// marks the view prepared; the main-scene loader waits for AllPrepared.
//
// The wait is bounded: a view that has not prepared kPrepareTimeLimit seconds of real time after
// the preparation began (or after the first AllPrepared asked) is reported by name in the error
// log and no longer holds the start.

#include <cstdint>
#include <map>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace ui {

class StartupObject : public engine::Behaviour {
public:
    static constexpr double kPrepareTimeLimit = 15.0;

    static void PrepareAll();
    static bool AllPrepared();
    static size_t RegisteredViews() { return activeViewList.size(); }
    // Forgets every registration and the finished mark, as at start-up (tests start afresh).
    static void ResetRegistry();

    bool IsPrepared() const { return m_bIsPrepared; }
    int32_t ViewId() const { return m_viewId; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Builds the view from the models; its last step is SetPrepared.
    virtual engine::Routine prepare() = 0;
    void SetPrepared() { m_bIsPrepared = true; }

private:
    static inline std::map<int32_t, StartupObject*> activeViewList;
    static inline int32_t viewIdIndex = 0;
    static inline bool m_bInitialPrepareFinished = false;
    static inline double s_waitStarted = -1.0;

    bool m_bIsPrepared = false;
    bool m_bReported = false;
    int32_t m_viewId = -1;
};

}  // namespace ui
