#pragma once
// Behaviour: the base of script components. The engine calls its hooks:
//   Awake        once, when the object is first active (at creation, or at its first activation)
//   OnEnable     whenever it becomes enabled on an active object; OnDisable when that ends
//   Start        once, at the start of the first frame after it was enabled, before any
//                FixedUpdate, Update or LateUpdate of it
//   FixedUpdate  once per fixed step of 0.02 s of scaled time (0..n per frame)
//   Update, LateUpdate  once per frame; every LateUpdate runs after every Update
//   OnApplicationPause(paused), OnApplicationQuit
//   OnDestroy    when the engine destroys it, if it was ever awake
// It also hosts routines (see engine/routines/routine.h): they end when its object is
// deactivated or it is destroyed; disabling the component alone does not stop them.

#include <cstdint>

#include "engine/routines/routine.h"
#include "engine/scene/game_object.h"

namespace engine {

class Behaviour : public Component, public detail::RoutineHost {
public:
    ~Behaviour() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once, up to its first wait. On an inactive object the
    // routine is not started (an error is logged) and the handle reads as finished.
    RoutineHandle StartRoutine(Routine routine) override;
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    Behaviour* AsBehaviour() override { return this; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

private:
    friend class detail::SceneWorld;

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enabledState = false;
    bool m_started = false;
    int32_t m_updateIndex = -1;
    int32_t m_startIndex = -1;
};

}  // namespace engine
