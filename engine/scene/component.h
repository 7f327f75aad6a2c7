#pragma once
// Component: a part attached to a scene object (the transform, scripts, renderers, ...).
// Include engine/scene/game_object.h to use the lookup templates.

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& Name() const;

    // Lookups on the owning object; see GameObject.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Non-null for script components.
    virtual Behaviour* AsBehaviour() { return nullptr; }

private:
    friend class GameObject;
    friend class detail::SceneWorld;
    GameObject* m_gameObject = nullptr;
};

}  // namespace engine
