#pragma once
// The id pool of an item kind (runes, equipment, pets): ids are handed out in rising order; near
// the top of the range the pool starts again from the lowest id not held. Loading raises the pool
// above every id read and never lowers it.

#include <cstdint>
#include <functional>

namespace game {

class ItemIdPool {
public:
    static constexpr int32_t Limit = 0x7FFFFFFD;

    int32_t Make(const std::function<bool(int32_t)>& isHeld) {
        const int32_t id = m_next;
        m_next = id + 1;
        if (m_next <= Limit) {
            return id;
        }
        m_next = 0;
        while (isHeld(m_next)) {
            ++m_next;
        }
        return id;
    }
    void RaiseAbove(int32_t id) {
        if (m_next <= id) {
            m_next = id + 1;
        }
    }
    int32_t Next() const { return m_next; }

private:
    int32_t m_next = 0;
};

}  // namespace game
