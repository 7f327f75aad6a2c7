/*
 * Moves a point along the arc: SetFlyingDistance shapes it and resets the progress, Start fixes
 * the origin, and Step then advances by time.
 */
#include "game/battle/common/knock_back_flight.h"

#include <algorithm>
#include <cmath>

namespace game {

void KnockBackFlight::SetFlyingDistance(float dist, UnitDirection direction) {
    a = dist;
    b = 0.8f * dist;
    powA = dist * dist;
    powB = b * b;
    m_curX = dist;
    m_offsetX = 0.0f;
    m_bFinished = false;
    m_direction = direction;
}

void KnockBackFlight::Start(float srcX, float srcY) {
    m_srcX = srcX;
    m_srcY = srcY;
}

engine::Vector3 KnockBackFlight::Step(float delta, float z) {
    const float s = XSpeed * delta;
    m_curX = std::max(m_curX - s, -a);
    m_offsetX = std::min(m_offsetX + s, 2.0f * a);
    const float x = m_direction == UnitDirection::Left ? m_srcX - m_offsetX : m_srcX + m_offsetX;
    // m_curX runs from a down to -a. For a distance of 100 the rise is 0 at 100, sqrt(6400) = 80
    // at 0, and 0 again at -100.
    float rise = powA > 0.0f ? std::sqrt(powB * (1.0f - m_curX * m_curX / powA)) : 0.0f;
    if (std::isnan(rise)) {
        rise = 0.0f;
    }
    if (m_offsetX >= 2.0f * a) {
        m_bFinished = true;
    }
    return engine::Vector3(x, m_srcY + rise, z);
}

}  // namespace game
