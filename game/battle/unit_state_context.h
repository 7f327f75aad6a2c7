#pragma once

#include <any>
#include <string>
#include <unordered_map>

namespace game {

// What a state hands to the next one at a change of state, by key ("CoolTime", "Skill",
// "SkillDur", ...). Values are of any type; the taker knows the type of each key it reads.
using UnitStateContext = std::unordered_map<std::string, std::any>;

}  // namespace game
