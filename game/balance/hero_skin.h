#pragma once

#include <cstdint>
#include <string>

namespace game {

// One look of a hero: the skeleton template, the skin within it and the evolution step it
// belongs to.
struct HeroSkin {
    std::string Prefab;
    std::string Skin;
    int32_t Evolution = 0;

    // The look of a newly produced hero on its way to its store.
    static HeroSkin Novice() { return HeroSkin{"heros_novice", "human_00", 0}; }

    bool operator==(const HeroSkin&) const = default;
};

}  // namespace game
