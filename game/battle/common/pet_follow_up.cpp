/*
 * Rolls a pet's follow-up strike and totals its damage within a fixed limit.
 */
#include "game/battle/common/pet_follow_up.h"

#include "game/battle/hero.h"
#include "game/items/pet_status.h"

namespace game {

namespace {
constexpr int32_t kTripleStrikes = 3;
constexpr int32_t kDoubleStrikes = 2;
}  // namespace

int64_t PetFollowUp::Damage() const {
    if (times <= 0) {
        return 0;
    }
    // Comparing with the divided limit avoids the product, which could overflow: with 3 strikes
    // the bound is 3e18, so a share of 4e18 returns the limit.
    if (share > kPetStrikeLimit / times) {
        return kPetStrikeLimit;
    }
    if (share < -kPetStrikeLimit / times) {
        return -kPetStrikeLimit;
    }
    return share * times;
}

std::optional<PetFollowUp> RollPetFollowUp(const Hero& hero, int64_t originDamage) {
    // Null both without a pet and when the status holds one of another type.
    auto* pet = dynamic_cast<Pet*>(hero.Status().Pet());
    if (pet == nullptr) {
        return std::nullopt;
    }
    PetFollowUp strike;
    if (pet->TestTripleAttack()) {
        strike.kind = PetAttackType::TripleAttack;
        strike.times = kTripleStrikes;
    } else if (pet->TestDoubleAttack()) {
        strike.kind = PetAttackType::DoubleAttack;
        strike.times = kDoubleStrikes;
    } else {
        return std::nullopt;
    }
    strike.share = pet->DamageRatio().Get(originDamage);
    return strike;
}

}  // namespace game
