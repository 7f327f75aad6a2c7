/*
 * Hands out one lazily built hero per type and tier from a static table. Dirty just flags an
 * entry; the old object stays until the next Get replaces it, so a raw pointer from Get should not
 * be kept across a Dirty.
 */
#include "game/units/hero_holder.h"

#include "engine/core/log.h"
#include "game/units/unit_model.h"

namespace game {

std::array<std::array<HeroHolder::Holder, NumberOfHeroTiers>, NumberOfHeroTypes> HeroHolder::m_holder;

HeroHolder::Holder* HeroHolder::Entry(int32_t type, int32_t tier) {
    // Tested before the range check so that a request for the captain is logged.
    if (type == CaptainTypeValue) {
        engine::Log::Error("Captain is not supported");
        return nullptr;
    }
    if (!IsHeroType(type) || !IsHeroTier(tier)) {
        return nullptr;
    }
    return &m_holder[static_cast<size_t>(type)][static_cast<size_t>(tier)];
}

HeroBase* HeroHolder::Get(int32_t type, int32_t tier) {
    Holder* holder = Entry(type, tier);
    if (holder == nullptr) {
        return nullptr;
    }
    if (holder->m_bIsDirty || !holder->m_hero) {
        // The linked factory goes first and HeroBase::Make is the fallback. If both give nothing,
        // the entry stays dirty and the next read tries again.
        holder->m_hero = UnitModel::Instance().Links().MakeHero(type, tier);
        if (!holder->m_hero) {
            holder->m_hero = HeroBase::Make(type, tier);
        }
        holder->m_bIsDirty = holder->m_hero == nullptr;
    }
    return holder->m_hero.get();
}

void HeroHolder::Dirty(int32_t type, int32_t tier) {
    Holder* holder = Entry(type, tier);
    if (holder == nullptr) {
        return;
    }
    // Flagged before the recount, so a read of this entry during it rebuilds the hero.
    holder->m_bIsDirty = true;
    UnitModel::Instance().CalcGoldEarnPerSecond();
}

void HeroHolder::Reset() {
    for (auto& ofType : m_holder) {
        for (Holder& holder : ofType) {
            holder = Holder{};
        }
    }
}

}  // namespace game
