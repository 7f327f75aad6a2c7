#pragma once
// The id pool of an item kind (runes, equipment, pets): ids are handed out in rising order from 0.
// After the top id 0x7FFFFFFD the pool starts again from 0. Every id handed out is one no item
// of the kind holds, also after the restart, so ids stay unique. Loading raises the pool above
// every id read and never lowers it. The pool is not saved.

#include <cstdint>
#include <functional>

namespace game {

class ItemIdPool {
public:
    static constexpr int32_t Limit = 0x7FFFFFFD;

    // The next id that isHeld does not claim.
    int32_t Make(const std::function<bool(int32_t)>& isHeld) {
        for (;;) {
            const int32_t id = m_next;
            m_next = id >= Limit ? 0 : id + 1;
            if (!isHeld(id)) {
                return id;
            }
        }
    }
    // An id read from a save: the pool moves past it (restarting from 0 past the top id).
    void RaiseAbove(int32_t id) {
        if (id >= Limit) {
            m_next = 0;
        } else if (m_next <= id) {
            m_next = id + 1;
        }
    }
    int32_t Next() const { return m_next; }
    // Only for tests and a fresh start.
    void Restart(int32_t next = 0) { m_next = next; }

private:
    int32_t m_next = 0;
};

}  // namespace game
