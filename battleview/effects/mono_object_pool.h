#pragma once
// MonoObjectPool<T>: the base of every pooled view class (damage numbers, earn labels, phase
// banners, skill notices). T derives from MonoObjectPool<T>; its static Show takes an instance with
// getInstance(its template path) and its end gives it back with Return. Idle instances wait,
// inactive, under the director's object, which outlives scene changes. An instance already idle
// is not pooled again, so two owners ending one number in the same frame leave it in the pool once.

#include <string_view>

#include "battleview/effects/effect_templates.h"
#include "battleview/units/director_object.h"
#include "engine/runtime/object_pool.h"

namespace battleview {

template <typename T>
class MonoObjectPool : public engine::Pooled {
public:
    static T* getInstance(std::string_view path) {
        RegisterEffectTemplates();
        return engine::ObjectPool<T>::Take(path);
    }
    // False, changing nothing, for an instance that is idle already.
    static bool Return(T* instance) {
        return instance != nullptr && engine::ObjectPool<T>::Give(*instance, DirectorTransform());
    }
    static std::size_t IdleCount() { return engine::ObjectPool<T>::IdleCount(); }
};

}  // namespace battleview
