/*
 * Implements creation, lookup by name, activation and scene-load survival of objects on top of the
 * current scene world, which holds the object list. Creating or attaching without a world aborts
 * the process, while Find gives null and SetActive only stores the flag.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_world.h"

namespace engine {
namespace {

detail::SceneWorld& RequireRuntime() {
    detail::SceneWorld* world = detail::SceneWorld::Current();
    if (world == nullptr) {
        Log::Error("No engine runtime is running; create an engine::Runtime first");
        std::abort();
    }
    return *world;
}

}  // namespace

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Create(std::move(name), parent != nullptr ? parent->GetTransform() : nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return RequireRuntime().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    detail::SceneWorld* world = detail::SceneWorld::Current();
    if (world == nullptr) {
        return nullptr;
    }
    for (const auto& object : world->Objects()) {
        // With duplicate names, the earliest match in the world's list wins.
        if (object->m_activeInHierarchy && !object->m_destroyRequested && object->m_name == name) {
            return object.get();
        }
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    // Compares the object's own flag, not its state in the hierarchy. Under an inactive parent,
    // SetActive(false) is still recorded, so the object stays inactive when the parent wakes.
    if (m_activeSelf == active || m_destroyed) {
        return;
    }
    m_activeSelf = active;
    if (detail::SceneWorld* world = detail::SceneWorld::Current()) {
        world->RefreshHierarchy(*this);
    }
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = m_transform->Parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (GameObject* parent = root->ParentObject()) {
        root = parent;
    }
    // Only the root carries the flag and KeptAcrossLoads asks the root of the moment, so an object
    // moved under another root follows that one.
    root->m_keepAcrossLoads = true;
}

bool GameObject::KeptAcrossLoads() const {
    const GameObject* root = this;
    while (const GameObject* parent = root->ParentObject()) {
        root = parent;
    }
    return root->m_keepAcrossLoads;
}

bool GameObject::Attach(std::unique_ptr<Component> component) {
    // The refused component is freed on return, and AddComponent then gives null instead of its
    // raw pointer.
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        Log::Error("\"{}\" already has a transform; a second one is not added", m_name);
        return false;
    }
    if (m_destroyed) {
        return false;
    }
    RequireRuntime().AttachComponent(*this, std::move(component));
    return true;
}

}  // namespace engine
