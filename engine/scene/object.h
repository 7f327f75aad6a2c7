#pragma once
// Base of everything that lives in the scene (objects and their components), and Ref<T>, the weak
// handle that reads as none once its target has been destroyed.

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
struct Liveness {
    bool alive = true;
};
class SceneWorld;
}  // namespace detail

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False once the engine has destroyed the object (at the end of the frame Destroy was asked in).
    bool IsAlive() const { return !m_destroyed; }
    // True from the Destroy request on.
    bool IsDestroyRequested() const { return m_destroyRequested; }

    // Shared flag that the engine clears when it destroys this object; handles keep it.
    const std::shared_ptr<detail::Liveness>& LivenessFlag() const;

protected:
    friend class detail::SceneWorld;
    void MarkDestroyed();

    bool m_destroyRequested = false;
    bool m_destroyed = false;

private:
    mutable std::shared_ptr<detail::Liveness> m_liveness;
};

// Weak handle to an object or component. Reads as none (null) once the target is destroyed;
// never dangles.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) {
        // Asked of Object itself: a component may have an IsAlive of its own (a particle system's
        // tells whether it still plays).
        if (target != nullptr && static_cast<const Object*>(target)->IsAlive()) {
            m_target = target;
            m_liveness = target->LivenessFlag();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (m_liveness && m_liveness->alive) ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() {
        m_target = nullptr;
        m_liveness.reset();
    }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* m_target = nullptr;
    std::shared_ptr<detail::Liveness> m_liveness;
};

}  // namespace engine
