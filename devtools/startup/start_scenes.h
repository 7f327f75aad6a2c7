#pragma once
// What the tools that play the start ask of its scenes: which one shows, and a scene's
// controller (the component on its root object).

#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace devtools {

template <typename T>
T* Controller(const char* scene) {
    engine::GameObject* root = engine::GameObject::Find(scene);
    return root != nullptr ? root->GetComponent<T>() : nullptr;
}

inline bool Shows(const char* scene) {
    return engine::SceneManager::ActiveSceneName() == scene;
}

}  // namespace devtools
