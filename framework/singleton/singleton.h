#pragma once
// Zr::Patten::Singleton<T>: the second scene-object singleton. As MonoSingleton<T>, except that
// a created object is named after T's full name (with its namespaces) and no Initialize() runs.
// A T that overrides OnDestroy or OnApplicationQuit must call this base's version.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/find.h"
#include "framework/singleton/type_name.h"

namespace Zr::Patten {

template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        FollowRuntime();
        if (applicationIsQuitting) {
            return nullptr;
        }
        if (!_instance) {
            _instance = engine::FindObjectOfType<T>();
        }
        if (!_instance) {
            if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
                engine::Log::Error("No {} stands in the scene and one cannot be created",
                                   framework::detail::FullTypeName(typeid(T)));
            } else {
                engine::GameObject* object =
                    engine::GameObject::Create(framework::detail::FullTypeName(typeid(T)));
                _instance = object->AddComponent<T>();
            }
        }
        return _instance.Get();
    }
    static bool HasInstance() { return !IsDestroyed(); }
    static bool IsDestroyed() {
        FollowRuntime();
        return !_instance;
    }

protected:
    void OnDestroy() override { Finish(); }
    void OnApplicationQuit() override { Finish(); }

private:
    // The state belongs to one engine run; a new runtime (as in tests) starts it afresh.
    static void FollowRuntime() {
        engine::Runtime* runtime = engine::Runtime::Current();
        uint64_t id = runtime != nullptr ? runtime->Id() : 0;
        if (id != s_runtimeId) {
            s_runtimeId = id;
            _instance.Reset();
            applicationIsQuitting = false;
        }
    }
    static void Finish() {
        FollowRuntime();
        _instance.Reset();
        applicationIsQuitting = true;
    }

    static inline engine::Ref<T> _instance;
    static inline bool applicationIsQuitting = false;
    static inline uint64_t s_runtimeId = 0;
};

}  // namespace Zr::Patten
