#pragma once

#include <cstdint>
#include <string>

namespace game {

// The village building of one hero type.
class HeroStore {
public:
    explicit HeroStore(int32_t type) : m_type(type) {}

    int32_t Type() const { return m_type; }
    std::string SpriteName() const { return GetSpriteName(m_type); }
    // "House_<type + 1>", with "upgrade_" before it once the store has more than two heroes open.
    static std::string GetSpriteName(int32_t type);

private:
    int32_t m_type;
};

}  // namespace game
