#pragma once
// What both scene-object singletons (MonoSingleton<T>, Zr::Patten::Singleton<T>) keep per closed
// type: the live instance and the finished flag, both belonging to one engine run (a new
// engine::Runtime, as tests make, starts them afresh). Kind tells the two singletons apart, so a
// type may be both without sharing their state.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/find.h"

namespace framework::detail {

template <typename Kind, typename T>
class SceneSingletonState {
public:
    using NameOf = std::string (*)(const std::type_info&);

    // The instance: a live T found in the scene, or a new object named nameOf(T) with a new T on
    // it (Initialize() runs on a created one only when CallInitialize). None once finished.
    template <bool CallInitialize>
    static T* Get(NameOf nameOf) {
        FollowRuntime();
        if (applicationIsQuitting) {
            return nullptr;
        }
        if (!_instance) {
            _instance = engine::FindObjectOfType<T>();
        }
        if (!_instance) {
            if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
                engine::Log::Error("No {} stands in the scene and one cannot be created", nameOf(typeid(T)));
            } else {
                T* created = engine::GameObject::Create(nameOf(typeid(T)))->template AddComponent<T>();
                _instance = created;
                if constexpr (CallInitialize) {
                    created->Initialize();
                }
            }
        }
        return _instance.Get();
    }

    static bool IsDestroyed() {
        FollowRuntime();
        return !_instance;
    }

    // The instance's object was destroyed or the app quits: no instance for the rest of the run.
    static void Finish() {
        FollowRuntime();
        _instance.Reset();
        applicationIsQuitting = true;
    }

private:
    static void FollowRuntime() {
        engine::Runtime* runtime = engine::Runtime::Current();
        const uint64_t id = runtime != nullptr ? runtime->Id() : 0;
        if (id != s_runtimeId) {
            s_runtimeId = id;
            _instance.Reset();
            applicationIsQuitting = false;
        }
    }

    static inline engine::Ref<T> _instance;
    static inline bool applicationIsQuitting = false;
    static inline uint64_t s_runtimeId = 0;
};

}  // namespace framework::detail
