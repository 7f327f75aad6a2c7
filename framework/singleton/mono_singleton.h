#pragma once
// MonoSingleton<T>: a singleton that is a scene object. Instance finds a live T in the scene, or
// creates an object named after T with a new T on it and calls its Initialize(). Once any T has
// been destroyed, or the application quits, Instance gives none for the rest of the run (a new
// engine::Runtime, as tests make, starts afresh).
// A T that overrides OnDestroy or OnApplicationQuit must call this base's version.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/find.h"
#include "framework/singleton/type_name.h"

namespace framework {

template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    // The instance (found or created), or none once finished.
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
                                   detail::SimpleTypeName(typeid(T)));
            } else {
                engine::GameObject* object = engine::GameObject::Create(detail::SimpleTypeName(typeid(T)));
                T* created = object->AddComponent<T>();
                _instance = created;
                created->Initialize();
            }
        }
        return _instance.Get();
    }
    // A live instance is kept; creates nothing.
    static bool HasInstance() { return !IsDestroyed(); }
    static bool IsDestroyed() {
        FollowRuntime();
        return !_instance;
    }

    virtual void Initialize() {}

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

}  // namespace framework
