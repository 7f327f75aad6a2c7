#pragma once
// Finding live objects by component type.

#include "engine/scene/game_object.h"
#include "engine/scene/scene_world.h"

namespace engine {

// A component of type T on a live object (active ones only unless asked), or none.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    detail::SceneWorld* world = detail::SceneWorld::Current();
    if (world == nullptr) {
        return nullptr;
    }
    for (const auto& object : world->Objects()) {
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
