#pragma once
// MonoSingleton<T>: a singleton that is a scene object. Instance finds a live T in the scene, or
// creates an object named after T with a new T on it and calls its Initialize(). Once any T has
// been destroyed, or the application quits, Instance gives none for the rest of the run (a new
// engine::Runtime, as tests make, starts afresh).
// A T that overrides OnDestroy or OnApplicationQuit must call this base's version.

#include "engine/scene/behaviour.h"
#include "framework/singleton/scene_singleton_state.h"
#include "framework/singleton/type_name.h"

namespace framework {

template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    // The instance (found or created), or none once finished.
    static T* Instance() { return State::template Get<true>(&detail::SimpleTypeName); }
    // A live instance is kept; creates nothing.
    static bool HasInstance() { return !IsDestroyed(); }
    static bool IsDestroyed() { return State::IsDestroyed(); }

    virtual void Initialize() {}

protected:
    void OnDestroy() override { State::Finish(); }
    void OnApplicationQuit() override { State::Finish(); }

private:
    using State = detail::SceneSingletonState<MonoSingleton, T>;
};

}  // namespace framework
