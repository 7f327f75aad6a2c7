#pragma once
// Transform: the position, rotation and scale every scene object has, and its place in the
// hierarchy (parent and ordered children).
// A local scale with a zero component is allowed: inverse mappings treat that axis as flat and
// stay finite.

#include <vector>

#include "engine/core/quaternion.h"
#include "engine/core/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class Transform : public Component {
public:
    Transform* Parent() const { return m_parent; }
    // Keeps the world position, rotation and scale by default (they are recomputed into local
    // values); with worldPositionStays false the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // The child whose object has the name; "a/b" walks down a path of children. None if missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) { m_localPosition = p; }
    Vector3 Position() const;
    void SetPosition(const Vector3& world);

    const Vector3& LocalEulerAngles() const { return m_localEuler; }
    void SetLocalEulerAngles(const Vector3& degrees) { m_localEuler = degrees; }
    Quaternion LocalRotation() const { return Quaternion::Euler(m_localEuler); }
    void SetLocalRotation(const Quaternion& q) { m_localEuler = q.EulerAngles(); }
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s) { m_localScale = s; }
    // The world scale, ignoring skew from rotated parents.
    Vector3 LossyScale() const;

    // Local point of this transform into world space, and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Rotation().Inverse() * world; }

private:
    friend class GameObject;
    friend class detail::SceneWorld;
    void DetachFromParent();

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vector3 m_localPosition;
    Vector3 m_localEuler;
    Vector3 m_localScale = Vector3::One();
};

}  // namespace engine
