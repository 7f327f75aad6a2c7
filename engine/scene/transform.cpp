/*
 * Maintains the parent and child links and converts between local and world space. Only local
 * values are stored; world values are worked out on request by walking up the parents, so moving a
 * parent needs no update below it. SetParent also has the world refresh active flags, which may
 * run hooks.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_world.h"

namespace engine {
namespace {

// A flat axis (scale 0) maps back to 0 rather than to infinity.
float SafeDivide(float value, float scale) {
    return scale == 0.0f ? 0.0f : value / scale;
}

Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
    return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)};
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this) {
        return;
    }
    // A cycle would make every walk up the parents endless, including the ones in Root and
    // Position.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Log::Error("Cannot parent \"{}\" under its own descendant \"{}\"", Name(), parent->Name());
        return;
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // Read before detaching, as these values still depend on the old parent.
    if (worldPositionStays) {
        worldPosition = Position();
        worldRotation = Rotation();
        worldScale = LossyScale();
    }
    DetachFromParent();
    m_parent = parent;
    if (parent != nullptr) {
        parent->m_children.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 2 under a parent of scale 4 gives a local 0.5. On an axis where the parent's
        // scale is 0, the local scale becomes 0.
        m_localScale = parent != nullptr ? SafeDivide(worldScale, parent->LossyScale()) : worldScale;
    }
    detail::SceneWorld* world = detail::SceneWorld::Current();
    // Comes last because hooks may run here and should find the links and local values finished.
    // Objects marked for destruction are left out, so they are not activated again.
    if (world != nullptr && gameObject() != nullptr && !gameObject()->IsDestroyRequested()) {
        world->RefreshHierarchy(*gameObject());
    }
}

void Transform::DetachFromParent() {
    if (m_parent != nullptr) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        m_parent = nullptr;
    }
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent != nullptr) {
        t = t->m_parent;
    }
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (m_parent == nullptr) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (m_parent == nullptr) {
        return;
    }
    auto& siblings = m_parent->m_children;
    // Removed first, so the index counts positions among the other siblings. For A in [A, B, C],
    // index 2 gives [B, C, A]; 9 is clamped to 2 and -1 to 0.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Far beyond any real child count, so the clamp turns it into the end of the list.
    SetSiblingIndex(1 << 30);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // Follows the first live child with the name and does not go back: if two children are
        // called "a", "a/b" looks for "b" only under the first.
        for (Transform* child : current->m_children) {
            if (child->Name() == name && !child->IsDestroyRequested()) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and gives null.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

Vector3 Transform::Position() const {
    return m_parent != nullptr ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    m_localPosition = m_parent != nullptr ? m_parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
    return m_parent != nullptr ? m_parent->Rotation() * LocalRotation() : LocalRotation();
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse has to be applied from the
    // left.
    SetLocalRotation(m_parent != nullptr ? m_parent->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    return m_parent != nullptr ? Vector3::Scale(m_parent->LossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then offset. At position (10, 0, 0) with scale 2 and no rotation, the
    // local point (1, 0, 0) maps to (12, 0, 0) in the parent.
    Vector3 inParent = m_localPosition + LocalRotation() * Vector3::Scale(m_localScale, local);
    return m_parent != nullptr ? m_parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse, outermost parent first: (12, 0, 0) less the position is
    // (2, 0, 0), and divided by the scale (1, 0, 0).
    Vector3 inParent = m_parent != nullptr ? m_parent->InverseTransformPoint(world) : world;
    return SafeDivide(LocalRotation().Inverse() * (inParent - m_localPosition), m_localScale);
}

}  // namespace engine
