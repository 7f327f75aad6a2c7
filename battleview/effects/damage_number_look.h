#pragma once
// What every floating damage number shares: its template (a label "Damage" with an outline, a
// critical mark "Critical", and the tweens "Position" and "Alpha" that the code does not drive),
// its colours, and its text with digits grouped by three.

#include <cstdint>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "game/battle/common/pet_attack_type.h"

namespace battleview {

struct DamageNumberParts {
    engine::Ref<engine::Label> Damage;
    engine::Ref<engine::TweenPosition> Position;
    engine::Ref<engine::TweenAlpha> Alpha;
    engine::Ref<engine::GameObject> Critical;
};

// Builds the parts under root, inactive.
DamageNumberParts BuildDamageNumber(engine::GameObject& root);

// Pet strikes by their kind (a kind of no colour keeps the label's previous top colour); other
// hits red or blue.
void SetDamageColors(engine::Label& label, game::PetAttackType pet, bool red);

// The amount in decimal, with "," between groups of three digits when grouped and the prefix
// character (0: none) before it, written into the buffer.
std::string_view AmountText(int64_t amount, bool grouped, char (&buffer)[32], char prefix = 0);
inline std::string_view GroupedAmount(int64_t amount, char (&buffer)[32]) {
    return AmountText(amount, true, buffer);
}

}  // namespace battleview
