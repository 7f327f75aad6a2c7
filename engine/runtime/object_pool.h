#pragma once
// ObjectPool<T>: the idle instances of one pooled component class T, made from one object
// template. Taking pops the instance returned last, or makes a copy of the template (remembered
// from the first path asked for; later paths make copies of that same template) whose root must
// carry a T. Giving back deactivates the instance and parks it under the given parent. The pool
// never shrinks and resets nothing: whoever takes an instance sets all it needs.
//
// T derives from Pooled, which marks whether an instance is idle, so that an instance given back
// twice (two owners ending it in one frame) sits in the pool only once. Pools belong to one
// engine run, as the objects in them do: a new Runtime finds them empty.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/per_run.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"

namespace engine {

class Pooled : public Behaviour {
public:
    // Whether the instance waits in its pool.
    bool IsIdle() const { return m_idle; }

private:
    template <typename T>
    friend class ObjectPool;
    bool m_idle = false;
};

template <typename T>
class ObjectPool {
public:
    // An idle instance, or a new copy of the template; none when no template has the path or
    // its root carries no T.
    static T* Take(std::string_view templatePath) {
        if (T* instance = TakeIdle()) {
            return instance;
        }
        Store& store = Current();
        if (!store.templatePath) {
            if (!Templates::Has(templatePath)) {
                Templates::Instantiate(templatePath);  // logs the missing template
                return nullptr;
            }
            store.templatePath = std::string(templatePath);
        }
        GameObject* copy = Templates::Instantiate(*store.templatePath);
        if (copy == nullptr) {
            return nullptr;
        }
        T* instance = copy->GetComponent<T>();
        if (instance == nullptr) {
            Destroy(copy);
            return nullptr;
        }
        ++store.made;
        return instance;
    }

    // The instance returned last, or none when none waits.
    static T* TakeIdle() {
        Store& store = Current();
        while (!store.idle.empty()) {
            Ref<T> last = store.idle.back();
            store.idle.pop_back();
            if (T* instance = last.Get()) {
                instance->m_idle = false;
                return instance;
            }
        }
        return nullptr;
    }

    // Deactivates the instance, parks it under idleParent (keeping its place in the world) and
    // keeps it for the next Take; false, changing nothing, when it is idle already.
    static bool Give(T& instance, Transform* idleParent) {
        if (instance.m_idle) {
            return false;
        }
        instance.m_idle = true;
        instance.gameObject()->SetActive(false);
        instance.transform()->SetParent(idleParent);
        Current().idle.push_back(Ref<T>(&instance));
        return true;
    }

    static std::size_t IdleCount() { return Current().idle.size(); }
    // Copies made from the template in this run.
    static std::size_t MadeCount() { return Current().made; }

private:
    struct Store {
        std::optional<std::string> templatePath;
        std::vector<Ref<T>> idle;
        std::size_t made = 0;
    };
    static Store& Current() { return PerRun<Store>(); }
};

}  // namespace engine
