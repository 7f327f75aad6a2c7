#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/units/hero_base.h"
#include "game/units/hero_types.h"

namespace game {

// The cache of one hero object per type and tier, for what reads a hero's current stats outside
// battle (gold per second, production). An entry is rebuilt on the next read after it is marked
// dirty (paid level-ups, evolution). The captain is not kept here.
class HeroHolder {
public:
    // The cached hero; none for the captain (logged) or a pair outside the stores.
    static HeroBase* Get(int32_t type, int32_t tier);
    // Marks the entry for rebuilding and recomputes the gold per second.
    static void Dirty(int32_t type, int32_t tier);
    // True when some type's hero of that tier is opened.
    static bool HasTier(int32_t tier);
    // Forgets every cached hero (a new game, or a fresh start in tests).
    static void Reset();

private:
    struct Holder {
        std::shared_ptr<HeroBase> m_hero;
        bool m_bIsDirty = true;
    };
    static Holder* Entry(int32_t type, int32_t tier);

    static std::array<std::array<Holder, NumberOfHeroTiers>, NumberOfHeroTypes> m_holder;
};

}  // namespace game
