#pragma once
// Finding live objects by component type.

#include "engine/runtime/runtime.h"
#include "engine/scene/game_object.h"

namespace engine {

// A component of type T on a live object (active ones only unless asked), or none.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    for (const auto& object : runtime->Objects()) {
        if (object->IsDestroyRequested() || (!includeInactive && !object->ActiveInHierarchy())) {
            continue;
        }
        if (T* found = object->template GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
