#pragma once
// The equip marks: per hero tier and for the captain, whether some owner could wear something it
// does not wear yet (an open, empty rune slot while unworn runes are held; an unworn equipment
// item or pet made for an owner who wears none). Kept up to date one owner at a time so the
// laboratory notices never scan the inventories. Not saved: rebuilt after the game data is
// parsed.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

class RuneDeck;
class Equipment;
class Pet;

class RuneEquipmentMonitor {
public:
    static constexpr int32_t NumberOfTiers = 5;
    using TierFlags = std::array<bool, NumberOfTiers>;

    // Re-checks one owner's deck (tier 100 is the captain): a hero with an empty open slot is
    // listed once under its index, and leaves the list when its deck is full again.
    static void CheckRunes(int32_t heroIndex, int32_t tier, const RuneDeck& deck);

    // Recomputes every equipment mark, or the mark of one tier (100: the captain's).
    static void AnalyzeEquipment();
    static void AnalyzeEquipment(int32_t tier);
    // Sets marks from unworn items: an opened owner (the captain always) who wears no equipment
    // marks its tier (the captain its own mark). Marks are only set here, never cleared.
    static void DoAnalyzeEquipment(const std::vector<std::shared_ptr<Equipment>>& items);
    // True when an unworn equipment item of the owner is held.
    static bool findNotEquippedItemForHero(int32_t heroIndex);

    // The same for pets.
    static void AnalyzePet();
    static void AnalyzePet(int32_t tier);
    static void DoAnalyzePet(const std::vector<std::shared_ptr<Pet>>& pets);
    static bool findNotEquippedPetForHero(int32_t heroIndex);

    // False while every rune held is worn; otherwise whether the captain or any tier has an
    // empty open slot.
    static bool HasNoRuneHeros();
    // Per tier: an unworn rune is held and some hero of the tier has an empty open slot.
    static TierFlags GetNoRuneHeroTiers();
    static bool HasCanEquipEquipmentHeros();
    static bool HasCanEquipPetHeros();
    static bool HasAnyNoti();

    static bool CaptainCanEquipEquipment();
    static void SetCaptainCanEquipEquipment(bool on);
    static const TierFlags& CanEquipEquipmentHeroExist();
    static void SetCanEquipEquipmentHeroExist(int32_t tier, bool on);
    static bool CaptainCanEquipPet();
    static void SetCaptainCanEquipPet(bool on);
    static const TierFlags& CanEquipPetHeroExist();
    static void SetCanEquipPetHeroExist(int32_t tier, bool on);

    // Forgets every mark (before the marks are rebuilt for loaded data).
    static void Clear();

private:
    struct Marks {
        // Heroes (not the captain) whose deck has an empty open slot, with their tier.
        std::map<int32_t, int32_t> runeHeros;
        bool captainHasNoRune = false;
        std::array<int32_t, NumberOfTiers> noRuneHeroExist{};
        bool captainCanEquipEquipment = false;
        TierFlags canEquipEquipmentHeroExist{};
        bool captainCanEquipPet = false;
        TierFlags canEquipPetHeroExist{};
    };
    static Marks& State();
    static bool HoldsUnwornRune();
};

}  // namespace game
