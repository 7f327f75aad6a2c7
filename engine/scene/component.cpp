/*
 * Forwards to the owning object, so both calls need a component that is already attached.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"

namespace engine {

Transform* Component::transform() const {
    return m_gameObject->GetTransform();
}

const std::string& Component::Name() const {
    return m_gameObject->Name();
}

}  // namespace engine
