#pragma once
// Zr::Patten::Singleton<T>: the second scene-object singleton. As MonoSingleton<T>, except that
// a created object is named after T's full name (with its namespaces) and no Initialize() runs.
// A T that overrides OnDestroy or OnApplicationQuit must call this base's version.

#include "engine/scene/behaviour.h"
#include "framework/singleton/scene_singleton_state.h"
#include "framework/singleton/type_name.h"

namespace Zr::Patten {

template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() { return State::template Get<false>(&framework::detail::FullTypeName); }
    static bool HasInstance() { return !IsDestroyed(); }
    static bool IsDestroyed() { return State::IsDestroyed(); }

protected:
    void OnDestroy() override { State::Finish(); }
    void OnApplicationQuit() override { State::Finish(); }

private:
    using State = framework::detail::SceneSingletonState<Singleton, T>;
};

}  // namespace Zr::Patten
