#pragma once
// What the item code (rune decks, equipment, pets and their equip marks) needs to know about the
// heroes that own items, and whom it tells about combines. The lookups read the hero table and
// the heroes' saved status; tests may put their own in. The achievement and guide-mission models
// install the combine listener.
//
// A lookup left empty logs an error and gives the neutral answer (reinforce level -1: no slot
// open; not opened; tier 0); so does a hero index the hero table does not hold. A listener left
// empty is skipped. The captain (hero index 1000) is always opened and has tier 100; its reinforce
// level is looked up like a hero's.

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

enum class ItemKind : int32_t { Rune = 0, Equipment = 1, Pet = 2 };

class ItemOwners {
public:
    static constexpr int32_t CaptainTier = 100;

    // The reinforce level of a hero index (the captain's for 1000).
    std::function<int32_t(int32_t heroIndex)> ReinforceLevel;
    // The tier of a hero index (TierC 0 .. TierSS 4).
    std::function<int32_t(int32_t heroIndex)> HeroTier;
    std::function<bool(int32_t heroIndex)> IsOpened;
    // The indexes of the opened heroes in the heroes' order (type by type, tier by tier), without
    // the captain.
    std::function<std::vector<int32_t>()> OpenedHeroes;
    // Whether a hero index (the captain for 1000) wears an equipment item, a pet.
    std::function<bool(int32_t heroIndex)> WearsEquipment;
    std::function<bool(int32_t heroIndex)> WearsPet;
    // One group of three items was combined: the achievement counter and the guide mission of
    // the item kind count it.
    std::function<void(ItemKind kind)> Combined;

    // The lookups in use; at first those of the hero model.
    static ItemOwners& Current();
    // Lookups that read the hero table and the heroes' saved status.
    static ItemOwners FromHeroModel();

    int32_t ReinforceLevelOf(int32_t heroIndex) const;
    int32_t TierOf(int32_t heroIndex) const;
    bool IsOpenedHero(int32_t heroIndex) const;
    std::vector<int32_t> OpenedHeroIndexes() const;
    bool WearsEquipmentItem(int32_t heroIndex) const;
    bool WearsPetItem(int32_t heroIndex) const;
    void NotifyCombined(ItemKind kind) const;
};

}  // namespace game
