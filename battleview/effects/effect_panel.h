#pragma once
// The panel of a battle or dungeon screen under which its effects, damage numbers, pet markers
// and drops are placed.

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace battleview {

class EffectPanel : public engine::Behaviour {
public:
    engine::Transform* Trans() { return m_trans != nullptr ? m_trans : transform(); }
    // Moves obj under the panel where it stands on screen now, keeping its own scale.
    void SetObject(engine::Transform& obj) {
        const engine::Vector3 scale = obj.LocalScale();
        const engine::Vector3 world = obj.Position();
        obj.SetParent(Trans());
        obj.SetLocalPosition(Trans()->InverseTransformPoint(world));
        obj.SetLocalScale(scale);
    }

protected:
    void Start() override { m_trans = transform(); }

private:
    engine::Transform* m_trans = nullptr;
};

// A component of some effect templates with no behaviour of its own.
class PEDestoryTimed : public engine::Behaviour {};

}  // namespace battleview
