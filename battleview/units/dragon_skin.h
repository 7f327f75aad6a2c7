#pragma once

#include <optional>
#include <string>

#include "game/battle/raid_type.h"

namespace battleview {

// A raid dragon's look: its skeleton template and the skin inside it. Two dragons share each
// template.
class DragonSkin {
public:
    DragonSkin(std::string pref, std::string sk) : TemplateName(std::move(pref)), Skin(std::move(sk)) {}

    static DragonSkin Red() { return DragonSkin("dragon_01_03", "dragon_1"); }
    static DragonSkin Purple() { return DragonSkin("dragon_02_04", "dragon_2"); }
    static DragonSkin Green() { return DragonSkin("dragon_01_03", "dragon_3"); }
    static DragonSkin Black() { return DragonSkin("dragon_02_04", "dragon_4"); }
    // The kind's look; none for a value outside the four kinds.
    static std::optional<DragonSkin> From(game::RaidType type);

    std::string TemplateName;
    std::string Skin;
};

}  // namespace battleview
