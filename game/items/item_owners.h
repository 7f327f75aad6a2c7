#pragma once
// What the item code (rune decks, equipment, pets and their equip marks) needs to know about the
// heroes that own items, and whom it tells about combines. The composition root installs the
// lookups that read the hero table and the heroes' saved status (InstallHeroModel); tests may
// install their own. The achievement and guide-mission models install the combine listener.
//
// A lookup not installed gives the neutral answer: reinforce level -1 (no slot open), tier 0,
// not opened, no opened heroes, wears nothing; so does a hero index the hero table does not hold.
// The captain (hero index 1000) is always opened and has tier 100; its reinforce level is looked
// up like a hero's.

#include <cstdint>
#include <vector>

#include "framework/hooks/hook.h"
#include "framework/hooks/hook_handle.h"

namespace game {

enum class ItemKind : int32_t { Rune = 0, Equipment = 1, Pet = 2 };

class ItemOwners {
public:
    static constexpr int32_t CaptainTier = 100;

    // The reinforce level of a hero index (the captain's for 1000).
    framework::Hook<int32_t(int32_t heroIndex)> ReinforceLevel{-1};
    // The tier of a hero index (TierC 0 .. TierSS 4).
    framework::Hook<int32_t(int32_t heroIndex)> HeroTier;
    framework::Hook<bool(int32_t heroIndex)> IsOpened;
    // The indexes of the opened heroes in the heroes' order (type by type, tier by tier), without
    // the captain.
    framework::Hook<std::vector<int32_t>()> OpenedHeroes;
    // Whether a hero index (the captain for 1000) wears an equipment item, a pet.
    framework::Hook<bool(int32_t heroIndex)> WearsEquipment;
    framework::Hook<bool(int32_t heroIndex)> WearsPet;
    // One group of three items was combined: the achievement counter and the guide mission of
    // the item kind count it.
    framework::Hook<void(ItemKind kind)> Combined;

    // The lookups in use.
    static ItemOwners& Current();
    // Installs the lookups that read the hero table and the heroes' saved status.
    [[nodiscard]] static framework::HookHandles InstallHeroModel();

    int32_t ReinforceLevelOf(int32_t heroIndex) const { return ReinforceLevel(heroIndex); }
    int32_t TierOf(int32_t heroIndex) const;
    bool IsOpenedHero(int32_t heroIndex) const;
    std::vector<int32_t> OpenedHeroIndexes() const { return OpenedHeroes(); }
    bool WearsEquipmentItem(int32_t heroIndex) const { return WearsEquipment(heroIndex); }
    bool WearsPetItem(int32_t heroIndex) const { return WearsPet(heroIndex); }
    void NotifyCombined(ItemKind kind) const { Combined(kind); }
};

}  // namespace game
