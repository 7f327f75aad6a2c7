#pragma once
// Two small numbers saved in one 32-bit word: high × 65536 + (low & 0xFFFF), read back as the word
// shifted right by 16 with its sign and its low 16 bits. Runes, equipment and pets save their
// level with their state, and their owner with their tier, this way.

#include <cstdint>

namespace game::item_word {

inline int32_t Pack(int32_t high, int32_t low) {
    return static_cast<int32_t>(static_cast<uint32_t>(high) << 16 | (static_cast<uint32_t>(low) & 0xFFFFu));
}
inline int32_t High(int32_t word) {
    return word >> 16;
}
inline int32_t Low(int32_t word) {
    return word & 0xFFFF;
}

}  // namespace game::item_word
