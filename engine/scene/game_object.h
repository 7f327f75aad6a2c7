#pragma once
// GameObject: a named scene object with an active flag, a transform and components. Objects are
// owned by the running engine; code keeps raw pointers for the moment or Ref<T> across frames.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class GameObject : public Object {
public:
    // A new active object at the origin, under the parent when one is given (local values kept).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    static GameObject* Create(std::string name, Transform* parent);
    // The first active object with the name, or none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    void SetActive(bool active);
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }

    Transform* GetTransform() const { return m_transform; }
    Transform* transform() const { return m_transform; }
    GameObject* gameObject() { return this; }

    // Adds a new T built from the arguments. When the object is active T's Awake and OnEnable run
    // before this returns; on an inactive object they wait for its activation.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        return Attach(std::move(component)) ? raw : nullptr;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (!c->m_destroyed) {
                if (T* t = dynamic_cast<T*>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        CollectOwn(out);
        return out;
    }
    // This object's first, then its descendants depth first; inactive objects are skipped unless
    // asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : m_transform->Children()) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    // This object's first, then its ancestors'.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o != nullptr; o = o->ParentObject()) {
            if (includeInactive || o->m_activeInHierarchy) {
                if (T* t = o->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // Changes whenever a component is added or removed, so that what is kept about the list (the
    // UI walk's kinds of each object) can tell it is still current.
    uint32_t ComponentsVersion() const { return m_componentsVersion; }
    GameObject* ParentObject() const;

    // Keeps this object's root (and so this object) alive when another scene is activated.
    void DontDestroyOnLoad();
    bool KeptAcrossLoads() const;

private:
    friend class detail::SceneWorld;
    friend class Transform;
    explicit GameObject(std::string name);
    bool Attach(std::unique_ptr<Component> component);

    template <typename T>
    void CollectOwn(std::vector<T*>& out) const {
        for (const auto& c : m_components) {
            if (!c->m_destroyed) {
                if (T* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
            }
        }
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) {
            return;
        }
        CollectOwn(out);
        for (Transform* child : m_transform->Children()) {
            child->gameObject()->CollectInChildren(out, includeInactive);
        }
    }

    std::string m_name;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_keepAcrossLoads = false;
    bool m_activationHeld = false;
    std::vector<std::unique_ptr<Component>> m_components;
    uint32_t m_componentsVersion = 0;
    Transform* m_transform = nullptr;
    size_t m_runtimeIndex = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}

// Destroys the object (with its children) or the component at the end of the current frame.
// Handles read as none from then on. None and repeated requests are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace engine
