#pragma once

#include <string>

namespace game {

// A monster's look: the skeleton template and the skin inside it.
class MonsterSkin {
public:
    MonsterSkin(std::string prefab, std::string skin) : Prefab(std::move(prefab)), Skin(std::move(skin)) {}

    std::string Prefab;
    std::string Skin;

    bool operator==(const MonsterSkin&) const = default;
};

}  // namespace game
