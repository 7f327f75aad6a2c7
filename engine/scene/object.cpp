/*
 * Keeps the liveness flag that handles share, creating it on first request and clearing it on
 * destruction.
 */
#include "engine/scene/object.h"

namespace engine {

Object::~Object() {
    if (m_liveness) {
        m_liveness->alive = false;
    }
}

const std::shared_ptr<detail::Liveness>& Object::LivenessFlag() const {
    if (!m_liveness) {
        m_liveness = std::make_shared<detail::Liveness>();
        // A flag first asked for after MarkDestroyed must start out false.
        m_liveness->alive = !m_destroyed;
    }
    return m_liveness;
}

void Object::MarkDestroyed() {
    m_destroyed = true;
    m_destroyRequested = true;
    if (m_liveness) {
        m_liveness->alive = false;
    }
}

}  // namespace engine
